#include "services/save/WorkerThread.h"

#include <pthread.h>

#include <exception>
#include <utility>

#include "framework/log/EngineLogger.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.WorkerThread"};

}  // namespace

WorkerThread::WorkerThread(Action action) : WorkerThread(std::move(action), Backoff{}) {}

WorkerThread::WorkerThread(Action action, Backoff backoff) : action_(std::move(action)), backoff_(backoff) {}

WorkerThread::~WorkerThread() {
    Stop();
    Join();
}

void WorkerThread::Start() {
    const std::lock_guard lock(mutex_);
    if (started_) return;
    Debug("Start BackgroundWorker");
    started_ = true;
    thread_ = std::thread([this] { Proc(); });
}

void WorkerThread::DoWork() {
    const std::lock_guard lock(mutex_);
    runRequested_ = true;
    wake_.notify_one();
}

void WorkerThread::Stop() {
    const std::lock_guard lock(mutex_);
    if (!quit_) Debug("Stop BackgroundWorker");
    quit_ = true;
    held_ = false;
    wake_.notify_one();
}

void WorkerThread::Join() {
    if (thread_.joinable()) thread_.join();
}

void WorkerThread::Hold() {
    const std::lock_guard lock(mutex_);
    if (!quit_) held_ = true;
}

void WorkerThread::Release() {
    const std::lock_guard lock(mutex_);
    held_ = false;
    wake_.notify_one();
}

void WorkerThread::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !started_ || ended_ || (!runRequested_ && !running_ && !failing_); });
}

std::uint64_t WorkerThread::Runs() const {
    const std::lock_guard lock(mutex_);
    return runs_;
}

void WorkerThread::Proc() {
    pthread_setname_np(pthread_self(), "Worker");
    Debug("Begin Proc");
    std::unique_lock lock(mutex_);
    bool lastAttemptMade = false;
    for (;;) {
        bool run = false;
        if (quit_) {
            if (runRequested_) {
                run = true;
            } else if (failing_ && !lastAttemptMade) {
                lastAttemptMade = true;
                run = true;
            }
        } else if (!held_) {
            run = runRequested_ || (failing_ && Clock::now() >= retryAt_);
        }

        if (run) {
            runRequested_ = false;
            running_ = true;
            lock.unlock();
            const bool succeeded = RunAction();
            lock.lock();
            running_ = false;
            ++runs_;
            failing_ = !succeeded;
            failures_ = succeeded ? 0 : failures_ + 1;
            if (failing_) retryAt_ = Clock::now() + Delay(failures_);
            idle_.notify_all();
            continue;
        }
        if (quit_) break;
        if (failing_ && !held_) {
            wake_.wait_until(lock, retryAt_);
        } else {
            wake_.wait(lock);
        }
    }
    if (failing_) logger.Error("The worker ends with its work failing, after {0} attempts", failures_);
    ended_ = true;
    idle_.notify_all();
    Debug("End Proc");
}

bool WorkerThread::RunAction() {
    try {
        return action_();
    } catch (const std::exception& error) {
        logger.Error(error);
    } catch (...) {
        logger.Error("The worker's work failed with an unknown error");
    }
    return false;
}

std::chrono::milliseconds WorkerThread::Delay(int failures) const {
    std::chrono::milliseconds delay = backoff_.first;
    for (int i = 1; i < failures && delay < backoff_.longest; ++i) delay *= 2;
    return delay < backoff_.longest ? delay : backoff_.longest;
}

void WorkerThread::Debug(const char* line) const {
    if (enableDebug.load(std::memory_order_relaxed)) logger.Debug(line);
}

}  // namespace Vantor::Quillan
