/*
 * Checks when WorkerThread runs its action: how requests merge, how failures are retried, and what
 * Stop still does before the thread ends. ScriptedWork is the action; it counts its runs, can hold
 * one inside, and fails or throws by run number. The tests replace sleeping by order: they hold
 * the worker or block the action, make their requests, then let go and wait until the worker is
 * idle or joined.
 */
#include "services/save/WorkerThread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>

#include "tests/support/CapturingLogSink.h"

namespace {

using namespace std::chrono_literals;
using Vantor::Quillan::WorkerThread;

// Keeps the retries to a few milliseconds, so that a test can wait for them.
constexpr WorkerThread::Backoff kQuickRetry{1ms, 4ms};
// Long enough that a test finishing means the retry did not wait for it.
constexpr WorkerThread::Backoff kNoTimelyRetry{std::chrono::hours(1), std::chrono::hours(1)};

// An action whose runs the test can count, fail, and hold inside.
class ScriptedWork {
public:
    // Runs up to this number fail (0: none).
    int failUntil = 0;
    // Runs up to this number throw instead of failing.
    int throwUntil = 0;

    // The run number decides the outcome. With failUntil 2 and throwUntil 1, run 1 throws, run 2
    // returns false and run 3 succeeds.
    bool operator()() {
        std::unique_lock lock(mutex_);
        const int run = ++calls_;
        // Linux limits a thread name to 16 bytes with its final zero; the string is cut at that
        // zero afterwards.
        threadName_.resize(16);
        pthread_getname_np(pthread_self(), threadName_.data(), threadName_.size());
        threadName_.resize(threadName_.find('\0'));
        // The run is announced before it may block, so WaitForCalls returns while the run is still
        // inside. The wait below releases the mutex, which lets the test call Unblock.
        changed_.notify_all();
        changed_.wait(lock, [this] { return !blocked_; });
        if (run <= throwUntil) throw std::runtime_error("disk on fire");
        return run > failUntil;
    }

    void Block() {
        const std::lock_guard lock(mutex_);
        blocked_ = true;
    }
    void Unblock() {
        const std::lock_guard lock(mutex_);
        blocked_ = false;
        changed_.notify_all();
    }
    void WaitForCalls(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return calls_ >= count; });
    }
    int Calls() {
        const std::lock_guard lock(mutex_);
        return calls_;
    }
    std::string ThreadName() {
        const std::lock_guard lock(mutex_);
        return threadName_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int calls_ = 0;
    bool blocked_ = false;
    std::string threadName_;
};

class WorkerThreadTest : public testing::Test {
protected:
    std::unique_ptr<WorkerThread> Started(WorkerThread::Backoff backoff = kQuickRetry) {
        // The worker's action uses the fixture's work, so the worker must end first. As a local of
        // the test body, it does.
        auto worker = std::make_unique<WorkerThread>([this] { return work(); }, backoff);
        worker->Start();
        return worker;
    }

    ScriptedWork work;
    testsupport::CapturingLogSink log;
};

TEST_F(WorkerThreadTest, RequestsWhileHeldCollapseIntoOneRunOnTheWorkerThread) {
    const auto worker = Started();
    // Without the hold the worker could start between two requests, and the number of runs would
    // depend on timing.
    worker->Hold();
    for (int i = 0; i < 3; ++i) worker->DoWork();
    worker->Release();
    worker->WaitUntilIdle();
    EXPECT_EQ(work.Calls(), 1);
    EXPECT_EQ(worker->Runs(), 1u);
    EXPECT_EQ(work.ThreadName(), "Worker");
}

TEST_F(WorkerThreadTest, ARequestDuringARunMakesExactlyOneMoreRun) {
    const auto worker = Started();
    work.Block();
    worker->DoWork();
    // Makes sure that the first run has begun. Otherwise the next two requests could merge with
    // the first and leave a single run.
    work.WaitForCalls(1);
    worker->DoWork();
    worker->DoWork();
    work.Unblock();
    worker->WaitUntilIdle();
    EXPECT_EQ(work.Calls(), 2);
}

TEST_F(WorkerThreadTest, FailedWorkIsTriedAgainAfterItsBackoffUntilItSucceeds) {
    // Set before the thread starts, since the test writes these fields without the mutex.
    work.failUntil = 2;
    work.throwUntil = 1;  // an escaping error counts as a failure, and is logged
    const auto worker = Started();
    worker->DoWork();
    worker->WaitUntilIdle();
    EXPECT_EQ(work.Calls(), 3);
    EXPECT_EQ(log.Count("disk on fire"), 1u);
}

TEST_F(WorkerThreadTest, ARequestRetriesFailedWorkWithoutWaitingForTheBackoff) {
    work.failUntil = 1;
    const auto worker = Started(kNoTimelyRetry);
    worker->DoWork();
    work.WaitForCalls(1);
    // If this request did not cut the back-off short, the wait below would last an hour.
    worker->DoWork();
    worker->WaitUntilIdle();
    EXPECT_EQ(work.Calls(), 2);
}

TEST_F(WorkerThreadTest, StopRunsTheRequestedWorkBeforeTheThreadEnds) {
    const auto worker = Started();
    worker->Hold();
    worker->DoWork();
    worker->Stop();  // releases the hold
    worker->Join();
    EXPECT_EQ(work.Calls(), 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

// A disk that keeps failing never keeps the thread alive: the requested run, one last attempt
// without the back-off, an error, the end.
TEST_F(WorkerThreadTest, StopWithFailingWorkMakesOneLastAttemptAndEnds) {
    // Far more than the runs made here, so no attempt succeeds.
    work.failUntil = 1000;
    for (const bool failedBeforeStop : {false, true}) {
        log.Clear();
        // Both rounds share one action whose count goes on, so each round measures its own runs
        // from here.
        const int before = work.Calls();
        const auto worker = Started(kNoTimelyRetry);
        worker->DoWork();
        // In the second round the first run has already begun when Stop arrives; in the first,
        // Stop may come before it. Both must end with two runs.
        if (failedBeforeStop) work.WaitForCalls(before + 1);
        worker->Stop();
        worker->Join();
        EXPECT_EQ(work.Calls() - before, 2) << failedBeforeStop;
        EXPECT_EQ(log.Count("ends with its work failing"), 1u) << failedBeforeStop;
    }
}

}  // namespace
