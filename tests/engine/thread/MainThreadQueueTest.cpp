#include "engine/thread/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/support/CapturingLogSink.h"

TEST(MainThreadQueue, WorkFromOtherThreadsRunsOnTheDrainingThreadInOrder) {
    engine::MainThreadQueue queue;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread poster([&] {
        for (int i = 0; i < 100; ++i) {
            queue.Post([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    poster.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before Drain";
    EXPECT_EQ(queue.Pending(), 100u);

    EXPECT_EQ(queue.Drain(), 100u);

    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueue, WorkPostedDuringADrainWaitsForTheNext) {
    engine::MainThreadQueue queue;
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        queue.Post(again);
    };
    queue.Post(again);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, AThrowingPieceIsLoggedAndTheRestRuns) {
    engine::MainThreadQueue queue;
    testsupport::CapturingLogSink log;
    bool after = false;
    size_t nested = 99;
    queue.Post([] { throw std::runtime_error("bad reply"); });
    queue.Post([&] { nested = queue.Drain(); });
    queue.Post([&] { after = true; });

    EXPECT_EQ(queue.Drain(), 3u);

    EXPECT_TRUE(after);
    EXPECT_EQ(nested, 0u) << "a drain inside a drain does nothing";
    EXPECT_EQ(log.Count(engine::LogSeverity::Exception), 1u);
    EXPECT_EQ(log.Count("bad reply"), 1u);
}
