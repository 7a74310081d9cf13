#include "engine/input/TouchState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Runtime.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::TouchStage;
using engine::TouchState;
using engine::Vector2;

std::vector<TouchStage> Stages(const TouchState& touches) {
    std::vector<TouchStage> stages;
    for (size_t i = 0; i < touches.Count(); ++i) stages.push_back(touches.At(i).stage);
    return stages;
}

TEST(TouchState, ATouchGoesThroughOneStageAFrameAndIsGoneTheFrameAfterItEnds) {
    TouchState touches;
    touches.Press(7, {10, 20});
    touches.BeginFrame();
    ASSERT_EQ(touches.Count(), 1u);
    EXPECT_EQ(touches.At(0).id, 7);
    EXPECT_EQ(touches.At(0).stage, TouchStage::Began);
    EXPECT_EQ(touches.PointerPosition(), (Vector2{10, 20}));
    EXPECT_TRUE(touches.IsPointerDown());

    touches.BeginFrame();
    EXPECT_EQ(touches.At(0).stage, TouchStage::HeldStill);

    touches.Move(7, {15, 25});
    touches.Move(7, {30, 40});  // a second move in one frame only moves it further
    touches.BeginFrame();
    EXPECT_EQ(touches.At(0).stage, TouchStage::Moved);
    EXPECT_EQ(touches.At(0).position, (Vector2{30, 40}));

    touches.Release(7);
    touches.BeginFrame();
    EXPECT_EQ(touches.At(0).stage, TouchStage::Ended);
    EXPECT_FALSE(touches.IsPointerDown());

    touches.BeginFrame();
    EXPECT_EQ(touches.Count(), 0u);
    EXPECT_EQ(touches.Find(7), nullptr);
    EXPECT_EQ(touches.PointerPosition(), (Vector2{30, 40}));  // where the last touch was
    EXPECT_THROW(touches.At(0), engine::ArgumentError);
}

TEST(TouchState, ATapToldInOneFrameBeginsThenEndsInTheNext) {
    TouchState touches;
    touches.Press(1, {5, 5});
    touches.Release(1);
    touches.BeginFrame();
    EXPECT_EQ(Stages(touches), (std::vector{TouchStage::Began}));
    touches.BeginFrame();
    EXPECT_EQ(Stages(touches), (std::vector{TouchStage::Ended}));
    touches.BeginFrame();
    EXPECT_EQ(touches.Count(), 0u);
}

TEST(TouchState, TouchesKeepTheOrderTheyBeganInAndTheFirstIsThePrimaryPointer) {
    TouchState touches;
    touches.Press(3, {1, 1});
    touches.BeginFrame();
    touches.Press(9, {2, 2});
    touches.Cancel(3);
    touches.BeginFrame();
    EXPECT_EQ(Stages(touches), (std::vector{TouchStage::Cancelled, TouchStage::Began}));
    EXPECT_EQ(touches.PointerPosition(), (Vector2{1, 1}));

    touches.BeginFrame();
    ASSERT_EQ(touches.Count(), 1u);
    EXPECT_EQ(touches.At(0).id, 9);
    EXPECT_EQ(touches.PointerPosition(), (Vector2{2, 2}));

    touches.Move(4, {0, 0});  // no such finger: nothing happens
    touches.Release(4);
    touches.BeginFrame();
    EXPECT_EQ(Stages(touches), (std::vector{TouchStage::HeldStill}));
}

TEST(TouchState, TheRuntimesInputStageTellsTheTouchesAndAFrameAllocatesNothingOnceGrown) {
    engine::Runtime runtime{1};
    int frame = 0;
    std::vector<TouchStage> seen;
    runtime.InputStage().Subscribe([&] {
        if (frame % 2 == 0) runtime.Touches().Press(0, {1, 2});
        else runtime.Touches().Release(0);
    });
    for (; frame < 2; ++frame) {
        runtime.RunFrame(1.0 / 60);
        seen.push_back(runtime.Touches().At(0).stage);
    }
    EXPECT_EQ(seen, (std::vector{TouchStage::Began, TouchStage::Ended}));

    testsupport::AllocationCounter allocations;
    for (; frame < 8; ++frame) runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
