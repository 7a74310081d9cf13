#pragma once
// Installs itself as the engine's log sink for its lifetime and keeps every line, so tests can
// assert on what was logged.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace testsupport {

struct LogLine {
    engine::LogSeverity severity;
    std::string text;
};

class CapturingLogSink {
public:
    CapturingLogSink();
    ~CapturingLogSink();
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    std::vector<LogLine> Lines() const;
    // Lines whose text contains the fragment.
    size_t Count(const std::string& fragment) const;
    size_t Count(engine::LogSeverity severity) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<engine::ILogSink> previous_;
};

}  // namespace testsupport
