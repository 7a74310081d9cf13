#pragma once
// WorkerThread: one background thread, named "Worker", that runs an action when asked: the save
// writer.
//
//     WorkerThread worker([this] { return SaveDocuments(); });
//     worker.Start();
//     worker.DoWork();    // after each change, from the main thread: returns at once
//     ...
//     worker.Stop();      // at quit
//     worker.Join();
//
// Requests collapse: any number of DoWork calls before the thread wakes make one run, and a
// DoWork during a run makes one more run after it. The action returns false when its work failed
// and must be tried again: the thread then runs it again after a back-off (Backoff::first,
// doubling up to Backoff::longest), or at once on the next DoWork. An exception escaping the
// action is logged and counts as a failure.
//
// Stop asks the thread to end and returns: the thread finishes the run under way and a run
// requested before Stop; if the work is failing by then, it makes one last attempt at once, and
// if that fails too it logs an error and ends, so a failing disk never keeps it alive. Join waits
// for the end; the destructor stops and joins.
//
// Test hooks, so that no test depends on thread timing: Hold keeps the thread from starting a run
// until Release (requests made meanwhile collapse as usual; Stop releases it); WaitUntilIdle
// blocks until no run is requested, under way or waiting for its back-off, or the thread has
// ended (release a held worker first); Runs counts the finished runs.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace Vantor::Quillan {

class WorkerThread {
public:
    using Action = std::function<bool()>;
    using Clock = std::chrono::steady_clock;

    struct Backoff {
        std::chrono::milliseconds first{500};
        std::chrono::milliseconds longest{30'000};
    };

    explicit WorkerThread(Action action);
    WorkerThread(Action action, Backoff backoff);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Starts the thread; a second call does nothing.
    void Start();
    void DoWork();
    void Stop();
    // Waits for the thread to end; call after Stop, never from the action.
    void Join();

    void Hold();
    void Release();
    void WaitUntilIdle();
    std::uint64_t Runs() const;

    // Switches the debug lines ("Begin Proc", ...).
    std::atomic<bool> enableDebug{false};

private:
    void Proc();
    bool RunAction();
    std::chrono::milliseconds Delay(int failures) const;
    void Debug(const char* line) const;

    const Action action_;
    const Backoff backoff_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;  // the thread waits on it
    std::condition_variable idle_;  // WaitUntilIdle waits on it
    bool started_ = false;
    bool ended_ = false;
    bool runRequested_ = false;
    bool quit_ = false;
    bool held_ = false;
    bool running_ = false;
    bool failing_ = false;
    int failures_ = 0;
    Clock::time_point retryAt_;
    std::uint64_t runs_ = 0;
    std::thread thread_;
};

}  // namespace Vantor::Quillan
