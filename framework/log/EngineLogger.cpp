#include "framework/log/EngineLogger.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Vantor {
namespace {

std::atomic<LogLevel> logLevel{LogLevel::Error};

struct TypeFilter {
    std::mutex mutex;
    std::string text;
};

// Never destroyed: loggers may still be called from the destructors of other statics.
TypeFilter& Filter() {
    static TypeFilter* const filter = new TypeFilter;
    return *filter;
}

engine::LogSeverity SeverityOf(LogLevel level) {
    if (level >= LogLevel::Error) return engine::LogSeverity::Error;
    if (level == LogLevel::Warn) return engine::LogSeverity::Warning;
    return engine::LogSeverity::Message;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return "Trace";
        case LogLevel::Debug: return "Debug";
        case LogLevel::Info: return "Info";
        case LogLevel::Warn: return "Warn";
        case LogLevel::Error: return "Error";
        case LogLevel::Fatal: return "Fatal";
    }
    return "Unknown";
}

LogLevel EngineLogger::GetLogLevel() { return logLevel.load(std::memory_order_relaxed); }

void EngineLogger::SetLogLevel(LogLevel level) { logLevel.store(level, std::memory_order_relaxed); }

std::string EngineLogger::GetTypeFilter() {
    TypeFilter& filter = Filter();
    const std::lock_guard lock(filter.mutex);
    return filter.text;
}

void EngineLogger::SetTypeFilter(std::string text) {
    TypeFilter& filter = Filter();
    const std::lock_guard lock(filter.mutex);
    filter.text = std::move(text);
}

bool EngineLogger::IsEnabled(LogLevel level) const {
    if (GetLogLevel() > level) return false;
    TypeFilter& filter = Filter();
    const std::lock_guard lock(filter.mutex);
    return filter.text.empty() || typeName_.find(filter.text) != std::string_view::npos;
}

void EngineLogger::Write(LogLevel level, std::string_view format, std::span<const engine::FormatArg> args) const {
    std::string line;
    line.append(ToString(level)).append("|").append(typeName_).append("|");
    if (engine::IsWellFormedFormat(format))
        engine::AppendFormat(line, engine::Culture::Invariant(), format, args);
    else
        line.append(format);
    engine::Log::Write(SeverityOf(level), line);
}

void EngineLogger::Error(const std::exception& ex) const { WriteException(LogLevel::Error, ex); }

void EngineLogger::Fatal(const std::exception& ex) const { WriteException(LogLevel::Fatal, ex); }

void EngineLogger::WriteException(LogLevel level, const std::exception& ex) const {
    if (IsEnabled(level)) engine::Log::Write(engine::LogSeverity::Exception, ex.what());
}

}  // namespace Vantor
