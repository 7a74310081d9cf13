#include "tests/support/CapturingLogSink.h"

namespace testsupport {

class CapturingLogSink::Sink final : public engine::ILogSink {
public:
    void Write(engine::LogSeverity severity, std::string_view text) override {
        const std::lock_guard lock(mutex);
        lines.push_back({severity, std::string(text)});
    }
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

CapturingLogSink::CapturingLogSink() : sink_(std::make_shared<Sink>()) {
    previous_ = engine::Log::SetSink(sink_);
}

CapturingLogSink::~CapturingLogSink() { engine::Log::SetSink(previous_); }

std::vector<LogLine> CapturingLogSink::Lines() const {
    const std::lock_guard lock(sink_->mutex);
    return sink_->lines;
}

size_t CapturingLogSink::Count(const std::string& fragment) const {
    const std::lock_guard lock(sink_->mutex);
    size_t n = 0;
    for (const auto& line : sink_->lines) n += line.text.find(fragment) != std::string::npos;
    return n;
}

size_t CapturingLogSink::Count(engine::LogSeverity severity) const {
    const std::lock_guard lock(sink_->mutex);
    size_t n = 0;
    for (const auto& line : sink_->lines) n += line.severity == severity;
    return n;
}

void CapturingLogSink::Clear() {
    const std::lock_guard lock(sink_->mutex);
    sink_->lines.clear();
}

}  // namespace testsupport
