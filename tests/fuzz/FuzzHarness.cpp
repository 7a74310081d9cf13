#include "tests/fuzz/FuzzHarness.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Error.h"
#include "engine/log/Log.h"

namespace fuzz {
namespace {

std::string program = "fuzz";
std::uint64_t inputs = 0;
std::uint64_t reached = 0;

bool IsFileNameSafe(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

void RunOne(std::span<const std::uint8_t> input) {
    ++inputs;
    try {
        FuzzOne(input);
    } catch (const engine::DecodeError&) {
        // The reader refused the input, as it should refuse bad bytes.
    }
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", program.c_str(), path.c_str());
        std::exit(1);
    }
}

// Writes every seed into the folder and runs it; each one must reach the reader.
int WriteAndCheckSeeds(const std::filesystem::path& folder) {
    SeedWriter seeds;
    WriteSeeds(seeds);
    if (seeds.Seeds().empty()) {
        std::fprintf(stderr, "%s: the target writes no seeds\n", program.c_str());
        return 1;
    }
    std::filesystem::create_directories(folder);
    std::size_t failed = 0;
    for (const SeedWriter::Seed& seed : seeds.Seeds()) {
        WriteFile(folder / ("seed-" + seed.name), seed.bytes);
        const std::uint64_t before = reached;
        RunOne(seed.bytes);
        if (reached == before) {
            std::fprintf(stderr, "%s: seed %s does not reach the reader\n", program.c_str(), seed.name.c_str());
            ++failed;
        }
    }
    std::fprintf(stderr, "%s: %zu seeds written to %s, %zu reach the reader\n", program.c_str(),
                 seeds.Seeds().size(), folder.c_str(), seeds.Seeds().size() - failed);
    return failed == 0 ? 0 : 1;
}

void PrintSummary() {
    std::fprintf(stderr, "%s: %llu inputs, %llu reached the reader\n", program.c_str(),
                 static_cast<unsigned long long>(inputs), static_cast<unsigned long long>(reached));
}

}  // namespace

void SeedWriter::Add(std::string_view name, std::span<const std::uint8_t> bytes) {
    const bool taken = std::any_of(seeds_.begin(), seeds_.end(), [&](const Seed& seed) { return seed.name == name; });
    Check(IsFileNameSafe(name) && !taken, "seed names are unique and file-name safe");
    seeds_.push_back({std::string(name), {bytes.begin(), bytes.end()}});
}

void SeedWriter::Add(std::string_view name, std::string_view text) {
    Add(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void Reached() {
    ++reached;
}

void Check(bool condition, std::string_view what) {
    if (condition) return;
    std::fprintf(stderr, "%s: check failed: %.*s\n", program.c_str(), static_cast<int>(what.size()), what.data());
    std::abort();
}

class QuietLog::Sink final : public engine::ILogSink {
public:
    void Write(engine::LogSeverity severity, std::string_view /*text*/) override {
        if (severity == engine::LogSeverity::Error || severity == engine::LogSeverity::Exception) ++errors;
    }
    std::atomic<std::size_t> errors = 0;
};

QuietLog::QuietLog() : sink_(std::make_shared<Sink>()) { engine::Log::SetSink(sink_); }

QuietLog::~QuietLog() { engine::Log::SetSink(nullptr); }

std::size_t QuietLog::Errors() const { return sink_->errors; }

}  // namespace fuzz

// libFuzzer calls this before reading its own flags, so the seeds mode is handled here.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc > 0) fuzz::program = std::filesystem::path((*argv)[0]).filename().string();
    if (*argc >= 2 && std::strcmp((*argv)[1], "--seeds") == 0) {
        if (*argc != 3) {
            std::fprintf(stderr, "usage: %s --seeds DIR\n", fuzz::program.c_str());
            std::exit(2);
        }
        std::exit(fuzz::WriteAndCheckSeeds((*argv)[2]));
    }
    std::atexit(fuzz::PrintSummary);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::RunOne({data, size});
    return 0;
}
