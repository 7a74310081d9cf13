// MessageCodec encode+decode of change-set-like bodies, next to its two primitives on the same
// bytes: LZ4 compress+decompress of the body, and XTEA encrypt+decrypt of what the codec encrypts.
// The codec should cost at most 1.1x the sum of the two; the table at the end gives the ratio.
// On a shared machine, run with --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// so that clock drift between the three groups does not masquerade as codec overhead.

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/messages/MessageCodec.h"
#include "framework/messages/Xtea.h"

namespace {

using Vantor::MessageBuffer;
using Vantor::MessageCodec;
using Vantor::Xtea;
using Bytes = std::vector<std::uint8_t>;

void WriteGuid(MessageBuffer& buffer, std::mt19937_64& random) {
    // One draw per field, in this order.
    const auto first = static_cast<std::uint32_t>(random());
    const auto second = static_cast<std::uint16_t>(random());
    const auto third = static_cast<std::uint16_t>(random());
    const auto fourth = static_cast<std::uint16_t>(random());
    const std::uint64_t last = random() & 0xffffffffffffull;
    buffer.WriteString(engine::Format("{0:x8}-{1:x4}-{2:x4}-{3:x4}-{4:x12}", first, second, third, fourth, last));
}

// Entries of a dictionary delta as records write them: small keys and masks, item ids from a
// table, a GUID text (random hex) in every fourth entry, tick counts within a day, flags, short
// Chinese state texts and floats.
Bytes ChangeSetBody(std::size_t size) {
    static const char* const states[] = {"\xe5\xb7\xb2\xe8\xa7\xa3\xe9\x94\x81", "\xe6\x9c\xaa\xe8\xa7\xa3\xe9\x94\x81",
                                         "\xe8\xbf\x9b\xe8\xa1\x8c\xe4\xb8\xad", "\xe5\xae\x8c\xe6\x88\x90"};
    std::mt19937_64 random(2024);
    MessageBuffer buffer;
    buffer.WriteU16(27345);
    buffer.WriteU16(static_cast<std::uint16_t>(size / 64));
    for (std::int32_t key = 1; buffer.LengthBytes() < size; ++key) {
        buffer.WriteI32(key * 10);
        buffer.WriteU8(0x3f);
        buffer.WriteI32(1000 + static_cast<std::int32_t>(random() % 40));
        if (key % 4 == 1) {
            WriteGuid(buffer, random);
        } else {
            buffer.WriteString("");
        }
        buffer.WriteI64(638500000000000000ll + static_cast<std::int64_t>(random() % 864000000000ll));
        buffer.WriteBool(random() % 2 == 0);
        buffer.WriteString(states[random() % 4]);
        buffer.WriteF32(static_cast<float>(random() % 100) / 100.0f);
    }
    buffer.ResizeBytes(size);
    return {buffer.Bytes().begin(), buffer.Bytes().end()};
}

const Bytes& Body(std::size_t size) {
    static std::map<std::size_t, Bytes> bodies;
    auto [at, inserted] = bodies.try_emplace(size);
    if (inserted) at->second = ChangeSetBody(size);
    return at->second;
}

void SetCounters(benchmark::State& state, std::size_t size) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void BM_Codec(benchmark::State& state) {
    const Bytes& body = Body(static_cast<std::size_t>(state.range(0)));
    MessageCodec codec;
    MessageBuffer message(body.size() + 64);
    std::size_t wire = 0;
    for (auto _ : state) {
        message.Assign(body);
        codec.EncodeMessage(message);
        wire = message.LengthBytes();
        codec.DecodeMessage(message);
        benchmark::DoNotOptimize(message.Bytes().data());
        benchmark::ClobberMemory();
    }
    if (message.LengthBytes() != body.size()) state.SkipWithError("round trip lost bytes");
    state.counters["wire_bytes"] = static_cast<double>(wire);
    SetCounters(state, body.size());
}

void BM_Lz4(benchmark::State& state) {
    const Bytes& body = Body(static_cast<std::size_t>(state.range(0)));
    Bytes compressed(std::max<std::size_t>(body.size(), MessageCodec::DataBufferSize));
    Bytes decompressed(body.size());
    for (auto _ : state) {
        const int size =
            LZ4_compress_default(reinterpret_cast<const char*>(body.data()), reinterpret_cast<char*>(compressed.data()),
                                 static_cast<int>(body.size()), static_cast<int>(compressed.size()));
        LZ4_decompress_safe(reinterpret_cast<const char*>(compressed.data()),
                            reinterpret_cast<char*>(decompressed.data()), size, static_cast<int>(decompressed.size()));
        benchmark::DoNotOptimize(decompressed.data());
        benchmark::ClobberMemory();
    }
    SetCounters(state, body.size());
}

// XTEA over exactly the bytes the codec encrypts for this body.
void BM_Xtea(benchmark::State& state) {
    const Bytes& body = Body(static_cast<std::size_t>(state.range(0)));
    MessageCodec codec;
    MessageBuffer message;
    message.Assign(body);
    codec.EncodeMessage(message);
    Bytes sealed(message.Bytes().begin(), message.Bytes().end() - 1);
    const Xtea xtea = Xtea::FromPhrase(MessageCodec::DefaultPublicKey);
    for (auto _ : state) {
        xtea.EncryptBlocks(sealed);
        xtea.DecryptBlocks(sealed);
        benchmark::DoNotOptimize(sealed.data());
        benchmark::ClobberMemory();
    }
    state.counters["encrypted_bytes"] = static_cast<double>(sealed.size());
    SetCounters(state, body.size());
}

constexpr std::int64_t kSizes[] = {256, 4096, 60 * 1024};

BENCHMARK(BM_Codec)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2]);
BENCHMARK(BM_Lz4)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2]);
BENCHMARK(BM_Xtea)->Arg(kSizes[0])->Arg(kSizes[1])->Arg(kSizes[2]);

// Keeps each run's time per iteration so the summary can set the codec against its primitives.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With --benchmark_repetitions the median stands for the run, else the single run does.
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians_[name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Iteration) {
                nanoseconds_[name] = run.GetAdjustedRealTime();
            }
        }
    }

    void PrintSummary() {
        for (const auto& [name, ns] : medians_) nanoseconds_[name] = ns;
        std::fputs(engine::Format("\n{0,8} {1,12} {2,12} {3,12} {4,18}\n", "body", "codec MB/s", "LZ4 MB/s", "XTEA MB/s",
                                  "codec/(LZ4+XTEA)")
                       .c_str(),
                   stdout);
        for (const std::int64_t size : kSizes) {
            const std::string arg = engine::Format("/{0}", size);
            const auto codec = nanoseconds_.find("BM_Codec" + arg);
            const auto lz4 = nanoseconds_.find("BM_Lz4" + arg);
            const auto xtea = nanoseconds_.find("BM_Xtea" + arg);
            if (codec == nanoseconds_.end() || lz4 == nanoseconds_.end() || xtea == nanoseconds_.end()) continue;
            const auto rate = [size](double ns) { return static_cast<double>(size) / ns * 1e3; };
            std::fputs(engine::Format("{0,8} {1,12:F1} {2,12:F1} {3,12:F1} {4,18:F3}\n", size, rate(codec->second),
                                      rate(lz4->second), rate(xtea->second), codec->second / (lz4->second + xtea->second))
                           .c_str(),
                       stdout);
        }
    }

private:
    std::map<std::string, double> nanoseconds_;
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
