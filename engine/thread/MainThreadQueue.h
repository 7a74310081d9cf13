#pragma once
// Work handed to the main thread from any other (web request results, later the save writer's
// reports). Post from any thread. The frame loop calls MainThreadQueue::Instance().Drain() on the
// main thread once per frame, before the components' per-frame callbacks, so a result posted
// during frame N is seen by game code in frame N+1. Drain runs what was posted before the call, in
// posting order; work posted while Drain runs, by that work itself or by another thread, waits
// for the next frame, so a drain always ends.
//
// An exception thrown by one piece of work is logged and the next one still runs: nothing posted
// here can stop the frame loop.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    // The queue the frame loop drains.
    static MainThreadQueue& Instance();

    void Post(std::function<void()> work);
    // Main thread only. Returns how many pieces of work ran; a Drain called from inside work
    // that Drain runs does nothing.
    size_t Drain();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;  // main thread only
    bool draining_ = false;                        // main thread only
};

}  // namespace engine
