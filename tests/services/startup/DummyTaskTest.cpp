/*
 * Runs a task that only plays progress over a set duration and checks when each step shows.
 * RunTask drives it in 0.1 s frames and hands back the changes of progress; the test compares them
 * with an even division of the duration.
 */
#include "services/startup/DummyTask.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/loop/Runtime.h"

namespace {

using Vantor::Quillan::DummyTask;

// The progress shown at each change, with the game time it changed at, running 0.1 s frames.
std::vector<std::pair<double, float>> RunTask(int32_t steps, float duration) {
    engine::Runtime runtime{3};
    DummyTask& task = runtime.CreateObject("Dummy").Attach<DummyTask>();
    task.stepNumber = steps;
    task.duration = duration;
    task.StartTask();
    // The starting value is entered first, so a task that is done at once yields the single entry
    // {0, 1}.
    std::vector<std::pair<double, float>> shown{{0, task.Progress()}};
    // Fifty frames are 5 s, well past the 2 s the tests ask for.
    for (int frame = 1; frame <= 50 && !task.IsDone(); ++frame) {
        runtime.RunFrame(0.1);
        if (task.Progress() != shown.back().second) shown.emplace_back(frame * 0.1, task.Progress());
    }
    EXPECT_TRUE(task.IsDone());
    return shown;
}

TEST(DummyTaskTest, ProgressStepsEvenlyThroughTheDurationAndNoStepsEndAtOnce) {
    const auto four = RunTask(4, 2);
    ASSERT_EQ(four.size(), 5u);
    const std::vector<float> progress = {0, 0.25f, 0.5f, 0.75f, 1};
    for (size_t i = 0; i < four.size(); ++i) {
        EXPECT_FLOAT_EQ(four[i].second, progress[i]);
        // Four steps over 2 s fall at 0.5, 1, 1.5 and 2 s; the tolerance of 0.15 s lets a change
        // show one frame late.
        EXPECT_NEAR(four[i].first, 0.5 * static_cast<double>(i), 0.15) << i;
    }
    for (const int32_t none : {0, -3}) {
        EXPECT_EQ(RunTask(none, 2), (std::vector<std::pair<double, float>>{{0, 1}})) << none;
    }
}

}  // namespace
