#include "engine/widgets/FloatTween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::EasingCurve;
using engine::FloatTween;
using testing::ElementsAre;
using testing::FloatEq;

TEST(FloatTween, TheCurvesGoFromNothingToAllEachItsWay) {
    struct Case {
        EasingCurve curve;
        float quarter;
        float half;
        float threeQuarters;
    };
    const Case cases[] = {
        {EasingCurve::Linear, 0.25f, 0.5f, 0.75f},
        {EasingCurve::QuadIn, 0.0625f, 0.25f, 0.5625f},
        {EasingCurve::QuadOut, 0.4375f, 0.75f, 0.9375f},
        {EasingCurve::QuadInOut, 0.125f, 0.5f, 0.875f},
    };
    for (const Case& c : cases) {
        const int curve = static_cast<int>(c.curve);
        EXPECT_FLOAT_EQ(engine::Ease(c.curve, 0), 0) << curve;
        EXPECT_FLOAT_EQ(engine::Ease(c.curve, 0.25f), c.quarter) << curve;
        EXPECT_FLOAT_EQ(engine::Ease(c.curve, 0.5f), c.half) << curve;
        EXPECT_FLOAT_EQ(engine::Ease(c.curve, 0.75f), c.threeQuarters) << curve;
        EXPECT_FLOAT_EQ(engine::Ease(c.curve, 1), 1) << curve;
        EXPECT_FLOAT_EQ(engine::Ease(c.curve, 2), 1) << "past the end, the end: " << curve;
    }
}

TEST(FloatTween, ItStepsEachFrameOfGameTimeStandsStillWhilePausedAndEndsExactlyOnItsEnd) {
    engine::Runtime runtime(1);
    engine::SceneObject& object = runtime.CreateObject("Counter");
    auto& host = object.Attach<engine::Component>();
    std::vector<float> steps;
    host.RunRoutine(FloatTween{2, 10, 1, EasingCurve::Linear}.Play(runtime.GetTime(), [&](float v) { steps.push_back(v); }));
    EXPECT_TRUE(steps.empty()) << "the first step comes with the next frame";

    runtime.RunFrame(0.25);
    runtime.GetTime().SetScale(0);
    runtime.RunFrame(0.25);
    runtime.GetTime().SetScale(1);
    runtime.RunFrame(0.5);
    runtime.RunFrame(0.5);
    runtime.RunFrame(0.5);
    EXPECT_THAT(steps, ElementsAre(FloatEq(4), FloatEq(4), FloatEq(8), FloatEq(10)));

    std::vector<float> at;
    host.RunRoutine(FloatTween{1, 3, 0}.Play(runtime.GetTime(), [&](float v) { at.push_back(v); }));
    EXPECT_THAT(at, ElementsAre(3)) << "no time to take: the end at once";
}

}  // namespace
