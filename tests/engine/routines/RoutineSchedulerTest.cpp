#include "engine/routines/RoutineScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "tests/support/CapturingLogSink.h"

namespace routinetest {

class Host : public engine::Component {
    ENGINE_OBJECT(Host, engine::Component)
public:
    std::vector<std::string>* log = nullptr;

protected:
    void OnLateFrame() override {
        if (log) log->push_back("late");
    }
};
ENGINE_REGISTER(Host)

}  // namespace routinetest

namespace {

using engine::Routine;
using engine::Runtime;
using routinetest::Host;
using testing::ElementsAre;

constexpr double kFrame = 1.0 / 64;

// Sets a flag when the routine's frame is destroyed, whether it ended or was stopped.
struct FrameGone {
    bool* gone;
    ~FrameGone() { *gone = true; }
};

Routine CountFrames(int* counter, bool* gone) {
    FrameGone guard{gone};
    for (;;) {
        co_await engine::NextFrame();
        ++*counter;
    }
}

Routine AfterGameSeconds(double seconds, bool* done) {
    co_await engine::GameDelay(seconds);
    *done = true;
}

Routine AfterRealSeconds(double seconds, bool* done) {
    co_await engine::RealDelay(seconds);
    *done = true;
}

class RoutineSchedulerTest : public testing::Test {
protected:
    Runtime runtime{11};
    Host& host = runtime.CreateObject("host").Attach<Host>();

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(kFrame);
    }
};

TEST_F(RoutineSchedulerTest, GameDelayStandsStillAtTimeScaleZeroWhileRealDelayRuns) {
    bool gameDone = false, realDone = false;
    runtime.GetTime().SetScale(0);
    host.RunRoutine(AfterGameSeconds(0.5, &gameDone));
    host.RunRoutine(AfterRealSeconds(0.5, &realDone));
    Frames(31);
    EXPECT_FALSE(realDone);
    Frames(1);
    EXPECT_TRUE(realDone);
    Frames(100);
    EXPECT_FALSE(gameDone);

    runtime.GetTime().SetScale(2);
    Frames(15);
    EXPECT_FALSE(gameDone);
    Frames(1);
    EXPECT_TRUE(gameDone);
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST_F(RoutineSchedulerTest, StopByHandleDestroysTheFrameAndNeverResumes) {
    int frames = 0;
    bool gone = false;
    const engine::RoutineHandle handle = host.RunRoutine(CountFrames(&frames, &gone));
    Frames(3);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(host.IsRoutineRunning(handle));
    EXPECT_TRUE(host.StopRoutine(handle));
    EXPECT_TRUE(gone);
    EXPECT_FALSE(host.IsRoutineRunning(handle));
    EXPECT_FALSE(host.StopRoutine(handle));
    Frames(3);
    EXPECT_EQ(frames, 3);
}

Routine StopsItself(Host* host, engine::RoutineHandle* self, std::vector<std::string>* log) {
    co_await engine::NextFrame();
    host->StopRoutine(*self);
    log->push_back("runs on to its next wait");
    co_await engine::NextFrame();
    log->push_back("never");
}

TEST_F(RoutineSchedulerTest, RoutineThatStopsItselfEndsAtItsNextWait) {
    std::vector<std::string> log;
    engine::RoutineHandle self;
    self = host.RunRoutine(StopsItself(&host, &self, &log));
    Frames(4);
    EXPECT_THAT(log, ElementsAre("runs on to its next wait"));
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST_F(RoutineSchedulerTest, RoutinesOfComponentsOutOfEffectNeverResume) {
    struct Case {
        const char* what;
        std::function<void(Host&)> act;
    };
    const Case cases[] = {
        {"object deactivated", [](Host& h) { h.Owner().SetActiveSelf(false); }},
        {"parent deactivated", [](Host& h) { h.Owner().Parent()->SetActiveSelf(false); }},
        {"component disabled", [](Host& h) { h.SetEnabled(false); }},
        {"component destroyed", [](Host& h) { h.DestroyAtFrameEnd(); }},
        {"object destroyed", [](Host& h) { h.Owner().DestroyAtFrameEnd(); }},
        {"parent destroyed", [](Host& h) { h.Owner().Parent()->DestroyAtFrameEnd(); }},
    };
    for (const Case& c : cases) {
        engine::Ref<engine::SceneObject> parent(&runtime.CreateObject("parent"));
        Host& target = parent->CreateChild("child").Attach<Host>();
        int frames = 0;
        bool gone = false;
        target.RunRoutine(CountFrames(&frames, &gone));
        Frames(1);
        c.act(target);
        EXPECT_TRUE(gone) << c.what;
        EXPECT_FALSE(target.RunRoutine(CountFrames(&frames, &gone)).IsValid()) << c.what;
        Frames(3);  // target may be gone from here on
        EXPECT_EQ(frames, 1) << c.what;
        if (parent) parent->DestroyAtFrameEnd();
        Frames(1);
    }
}

TEST_F(RoutineSchedulerTest, DestroyedDuringTheFrameDoesNotResumeInThatFrame) {
    int frames = 0;
    bool gone = false;
    Host& target = runtime.CreateObject("target").Attach<Host>();
    target.RunRoutine(CountFrames(&frames, &gone));
    // Marked in the input stage of frame 2, before the routine stage that would resume it.
    runtime.InputStage().Subscribe([&] {
        if (runtime.GetTime().FrameCount() == 2) target.DestroyAtFrameEnd();
    });
    Frames(3);
    EXPECT_EQ(frames, 1);
}

Routine Child(std::vector<std::string>* log, bool* gone) {
    FrameGone guard{gone};
    log->push_back("child begins");
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    log->push_back("child ends");
}

Routine Parent(std::vector<std::string>* log, bool* childGone) {
    log->push_back("parent begins");
    co_await Child(log, childGone);
    log->push_back("parent resumes");
    co_await engine::EndOfFrame();
    log->push_back("parent ends");
}

TEST_F(RoutineSchedulerTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    std::vector<std::string> log;
    bool childGone = false;
    host.log = &log;
    host.RunRoutine(Parent(&log, &childGone));
    EXPECT_THAT(log, ElementsAre("parent begins", "child begins"));
    Frames(1);
    EXPECT_THAT(log, ElementsAre("parent begins", "child begins", "late"));
    log.clear();
    Frames(1);
    // Child ends in the routine stage; its parent goes on at once and waits for the frame's end.
    EXPECT_THAT(log, ElementsAre("child ends", "parent resumes", "late", "parent ends"));
    EXPECT_TRUE(childGone);
}

TEST_F(RoutineSchedulerTest, StoppingTheParentDestroysTheChildItWaitsOn) {
    std::vector<std::string> log;
    bool childGone = false;
    const engine::RoutineHandle handle = host.RunRoutine(Parent(&log, &childGone));
    Frames(1);
    host.StopRoutine(handle);
    EXPECT_TRUE(childGone);
    Frames(3);
    EXPECT_THAT(log, ElementsAre("parent begins", "child begins"));
}

class Operation : public engine::IAsyncOperation {
public:
    bool done = false;
    bool IsDone() const override { return done; }
    float Progress() const override { return done ? 1.0f : 0.5f; }
};

Routine WaitForBoth(bool* flag, std::shared_ptr<Operation> operation, std::vector<std::string>* log) {
    co_await engine::Until([flag] { return *flag; });
    log->push_back("condition");
    co_await engine::Completion(operation);
    log->push_back("operation");
}

TEST_F(RoutineSchedulerTest, UntilAndCompletionResumeInTheFirstStageTheyHold) {
    bool flag = false;
    auto operation = std::make_shared<Operation>();
    std::vector<std::string> log;
    host.RunRoutine(WaitForBoth(&flag, operation, &log));
    Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frames(1);
    EXPECT_THAT(log, ElementsAre("condition"));
    operation->done = true;
    std::weak_ptr<Operation> watch = operation;
    operation.reset();  // the wait keeps it alive
    Frames(1);
    EXPECT_THAT(log, ElementsAre("condition", "operation"));
    EXPECT_TRUE(watch.expired());
}

// Over once it has been asked `until` times.
struct Countdown {
    int* asked;
    int until;
    bool StillWaiting() const { return ++*asked < until; }
};

Routine WaitForCountdowns(int* asked, bool* done) {
    const Countdown lvalue{asked, 2};
    co_await lvalue;
    co_await Countdown{asked, 4};
    *done = true;
}

TEST_F(RoutineSchedulerTest, WaitObjectIsAskedOnceEachFrameUntilItIsOver) {
    int asked = 0;
    bool done = false;
    host.RunRoutine(WaitForCountdowns(&asked, &done));
    EXPECT_EQ(asked, 0);  // first asked in the stage after the one the wait began in
    Frames(3);
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(done);
}

Routine Throws() {
    co_await engine::NextFrame();
    throw std::runtime_error("bad data");
}

Routine CallsThrower(bool* parentWentOn) {
    co_await Throws();
    *parentWentOn = true;
}

TEST_F(RoutineSchedulerTest, ExceptionIsLoggedAndEndsTheWholeRoutine) {
    testsupport::CapturingLogSink capture;
    bool parentWentOn = false;
    host.RunRoutine(CallsThrower(&parentWentOn));
    Frames(3);
    EXPECT_FALSE(parentWentOn);
    EXPECT_EQ(capture.Count("Routine of Host on 'host' failed: bad data"), 1u);
    EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST_F(RoutineSchedulerTest, ComponentOutOfEffectStartsNothing) {
    testsupport::CapturingLogSink capture;
    host.SetEnabled(false);
    int frames = 0;
    bool gone = false;
    EXPECT_FALSE(host.RunRoutine(CountFrames(&frames, &gone)).IsValid());
    Frames(2);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(capture.Count("is not in effect"), 1u);
}

}  // namespace
