#pragma once
// Sets the loggers' lowest level for its lifetime, and puts the previous one back after.
//
//     const testsupport::ScopedLogLevel warnings(Vantor::LogLevel::Warn);
//     const testsupport::CapturingLogSink log;

#include "framework/log/EngineLogger.h"

namespace testsupport {

class ScopedLogLevel {
public:
    explicit ScopedLogLevel(Vantor::LogLevel level) : previous_(Vantor::EngineLogger::GetLogLevel()) {
        Vantor::EngineLogger::SetLogLevel(level);
    }
    ~ScopedLogLevel() { Vantor::EngineLogger::SetLogLevel(previous_); }
    ScopedLogLevel(const ScopedLogLevel&) = delete;
    ScopedLogLevel& operator=(const ScopedLogLevel&) = delete;

private:
    Vantor::LogLevel previous_;
};

}  // namespace testsupport
