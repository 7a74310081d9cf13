#include "engine/thread/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
    if (draining_) return 0;
    draining_ = true;
    {
        const std::lock_guard lock(mutex_);
        running_.swap(pending_);
    }
    // running_ keeps its capacity from frame to frame.
    const size_t count = running_.size();
    for (auto& work : running_) {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Write(LogSeverity::Exception, std::string("Main-thread work failed: ") + error.what());
        } catch (...) {
            Log::Write(LogSeverity::Exception, "Main-thread work failed with an unknown exception");
        }
    }
    running_.clear();
    draining_ = false;
    return count;
}

size_t MainThreadQueue::Pending() const {
    const std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace engine
