#include "engine/log/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

// "[Warning] text" and a line break. Built by hand rather than with the formatter, which logs
// through here.
void WriteLine(std::FILE* file, LogSeverity severity, std::string_view text) {
    std::string line;
    line.reserve(text.size() + 16);
    line.append("[").append(ToString(severity)).append("] ").append(text).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), file);
}

class StderrSink final : public ILogSink {
public:
    void Write(LogSeverity severity, std::string_view text) override { WriteLine(stderr, severity, text); }
};

struct LogState {
    std::mutex mutex;
    std::shared_ptr<ILogSink> sink = std::make_shared<StderrSink>();
    std::FILE* file = nullptr;
};

LogState& State() {
    static LogState state;
    return state;
}

std::atomic<LogSeverity> lowestSeverity{LogSeverity::Message};

}  // namespace

const char* ToString(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Message: return "Log";
        case LogSeverity::Warning: return "Warning";
        case LogSeverity::Error: return "Error";
        case LogSeverity::Exception: return "Exception";
    }
    return "Log";
}

LogSeverity Log::LowestSeverity() { return lowestSeverity.load(std::memory_order_relaxed); }

void Log::SetLowestSeverity(LogSeverity severity) { lowestSeverity.store(severity, std::memory_order_relaxed); }

void Log::Write(LogSeverity severity, std::string_view text) {
    if (severity < LowestSeverity()) return;
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.sink->Write(severity, text);
    if (state.file) {
        WriteLine(state.file, severity, text);
        std::fflush(state.file);
    }
}

std::shared_ptr<ILogSink> Log::SetSink(std::shared_ptr<ILogSink> sink) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    auto previous = state.sink;
    state.sink = sink ? std::move(sink) : std::make_shared<StderrSink>();
    return previous;
}

bool Log::SetFile(const std::string& path) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.file) {
        std::fclose(state.file);
        state.file = nullptr;
    }
    if (path.empty()) return true;
    state.file = std::fopen(path.c_str(), "a");
    return state.file != nullptr;
}

}  // namespace engine
