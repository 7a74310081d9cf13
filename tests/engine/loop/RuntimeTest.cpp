#include "engine/loop/Runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/TypeBuilder.h"
#include "engine/thread/MainThreadQueue.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/CallbackJournal.h"

namespace {

using engine::Runtime;
using engine::SceneObject;
using testing::ElementsAre;
using testsupport::CallbackJournal;
using testsupport::JournalComponent;

constexpr double kFrame = 1.0 / 64;

class RuntimeTest : public testing::Test {
protected:
    CallbackJournal journal;
    Runtime runtime{7};

    JournalComponent& Make(const std::string& name, SceneObject* parent = nullptr) {
        return runtime.CreateObject(name, parent).Attach<JournalComponent>();
    }
};

TEST_F(RuntimeTest, ObjectsMadeInAnotherOnCreatedComeToLifeNestedThenFollowAttachOrder) {
    journal.react = [&](JournalComponent& c, std::string_view callback) {
        if (c.Owner().Name() == "A" && callback == "OnCreated") Make("B");
    };
    Make("A");
    EXPECT_THAT(journal.lines, ElementsAre("A.OnCreated", "B.OnCreated", "B.OnEnabled", "A.OnEnabled"));

    journal.Clear();
    runtime.RunFrame(kFrame);
    EXPECT_THAT(journal.lines, ElementsAre("A.OnStarted", "B.OnStarted", "A.OnFrame", "B.OnFrame", "A.OnLateFrame",
                                           "B.OnLateFrame"));
}

TEST_F(RuntimeTest, ObjectMadeDuringOnFrameStartsInTheNextFrame) {
    journal.react = [&](JournalComponent& c, std::string_view callback) {
        if (c.Owner().Name() == "A" && callback == "OnFrame" && c.frames == 1) Make("C");
    };
    Make("A");
    journal.Clear();
    runtime.RunFrame(kFrame);
    EXPECT_THAT(journal.lines, ElementsAre("A.OnStarted", "A.OnFrame", "C.OnCreated", "C.OnEnabled", "A.OnLateFrame"));
    journal.Clear();
    runtime.RunFrame(kFrame);
    EXPECT_THAT(journal.lines, ElementsAre("C.OnStarted", "A.OnFrame", "C.OnFrame", "A.OnLateFrame", "C.OnLateFrame"));
}

TEST_F(RuntimeTest, DisabledComponentsAndInactiveObjectsGetNoFrameCallbacks) {
    JournalComponent& disabled = Make("disabled");
    disabled.SetEnabled(false);
    SceneObject& parent = runtime.CreateObject("parent");
    JournalComponent& child = Make("child", &parent);
    parent.SetActiveSelf(false);
    runtime.RunFrame(kFrame);
    runtime.RunFrame(kFrame);
    EXPECT_EQ(disabled.frames, 0);
    EXPECT_EQ(child.frames, 0);
    EXPECT_FALSE(child.IsInEffect());
    EXPECT_THAT(journal.Matching("child."), ElementsAre("child.OnCreated", "child.OnEnabled", "child.OnDisabled"));

    journal.Clear();
    parent.SetActiveSelf(true);
    runtime.RunFrame(kFrame);
    EXPECT_THAT(journal.Matching("child."),
                ElementsAre("child.OnEnabled", "child.OnStarted", "child.OnFrame", "child.OnLateFrame"));
}

TEST_F(RuntimeTest, ComponentDisabledEarlierInThePassIsSkipped) {
    JournalComponent& first = Make("first");
    JournalComponent& second = Make("second");
    second.Owner().MoveToIndex(0);  // tree order does not matter, attach order does
    journal.react = [&](JournalComponent& c, std::string_view callback) {
        if (&c == &first && callback == "OnFrame" && c.frames == 2) second.Owner().SetActiveSelf(false);
    };
    runtime.RunFrame(kFrame);
    runtime.RunFrame(kFrame);
    EXPECT_EQ(first.frames, 2);
    EXPECT_EQ(second.frames, 1);
}

TEST_F(RuntimeTest, InactiveObjectIsCreatedOnFirstActivation) {
    SceneObject& object = runtime.CreateObject("dormant");
    object.SetActiveSelf(false);
    object.Attach<JournalComponent>();
    EXPECT_TRUE(journal.lines.empty());
    object.SetActiveSelf(true);
    EXPECT_THAT(journal.lines, ElementsAre("dormant.OnCreated", "dormant.OnEnabled"));
}

TEST_F(RuntimeTest, DestructionDuringAFrameWaitsForTheEndOfTheFrame) {
    Make("A");
    SceneObject& doomed = runtime.CreateObject("B");
    doomed.Attach<JournalComponent>();
    Make("B-child", &doomed);
    engine::Ref<SceneObject> ref(&doomed);
    bool aliveInLateStage = false;
    journal.react = [&](JournalComponent& c, std::string_view callback) {
        if (c.Owner().Name() != "A") return;
        if (callback == "OnFrame" && c.frames == 2) ref->DestroyAtFrameEnd();
        if (callback == "OnLateFrame" && c.frames == 2) aliveInLateStage = ref && ref->IsMarkedForDestruction();
    };
    runtime.RunFrame(kFrame);
    journal.Clear();
    runtime.RunFrame(kFrame);
    EXPECT_TRUE(aliveInLateStage);
    EXPECT_FALSE(ref);
    // Marked before their turn, B and its child miss the rest of the frame, then go in tree order.
    EXPECT_THAT(journal.lines, ElementsAre("A.OnFrame", "A.OnLateFrame", "B.OnDisabled", "B-child.OnDisabled",
                                           "B.OnDestroyed", "B-child.OnDestroyed"));
    EXPECT_EQ(runtime.ActiveScene().RootCount(), 1u);
}

TEST_F(RuntimeTest, ComponentDestroyedAloneLeavesItsObject) {
    JournalComponent& component = Make("A");
    SceneObject& owner = component.Owner();
    component.DestroyAtFrameEnd();
    runtime.RunFrame(kFrame);
    EXPECT_EQ(owner.ComponentCount(), 0u);
    EXPECT_THAT(journal.lines, ElementsAre("A.OnCreated", "A.OnEnabled", "A.OnDisabled", "A.OnDestroyed"));
}

TEST_F(RuntimeTest, QuitFocusAndPauseReachComponentsInEffect) {
    Make("A");
    Make("off").SetEnabled(false);
    journal.Clear();
    runtime.SetFocused(false);
    runtime.SetFocused(false);
    runtime.SetPaused(true);
    journal.react = [&](JournalComponent& c, std::string_view callback) {
        if (callback == "OnFrame" && c.frames == 1) runtime.RequestQuit();
    };
    EXPECT_FALSE(runtime.RunFrame(kFrame));
    EXPECT_TRUE(runtime.HasQuit());
    EXPECT_FALSE(runtime.RunFrame(kFrame));
    EXPECT_THAT(journal.lines, ElementsAre("A.OnFocusChanged(false)", "A.OnPauseChanged(true)", "A.OnStarted",
                                           "A.OnFrame", "A.OnLateFrame", "A.OnQuit"));
}

TEST_F(RuntimeTest, RunFrameCannotNest) {
    Make("A");
    bool threw = false;
    journal.react = [&](JournalComponent&, std::string_view callback) {
        if (callback != "OnFrame") return;
        try {
            runtime.RunFrame(kFrame);
        } catch (const engine::InvalidOperationError&) {
            threw = true;
        }
    };
    runtime.RunFrame(kFrame);
    EXPECT_TRUE(threw);
    EXPECT_THROW(runtime.RunFrame(-1), engine::ArgumentError);
}

TEST_F(RuntimeTest, WorkPostedToTheMainThreadRunsEarlyInTheNextFrame) {
    Make("A");
    runtime.RunFrame(kFrame);
    journal.react = [&](JournalComponent&, std::string_view callback) {
        if (callback == "OnFrame") {
            engine::MainThreadQueue::Instance().Post([&] { journal.lines.push_back("posted work"); });
        }
    };
    journal.Clear();
    runtime.RunFrame(kFrame);
    journal.react = nullptr;
    runtime.RunFrame(kFrame);
    EXPECT_THAT(journal.lines, ElementsAre("A.OnFrame", "A.OnLateFrame", "posted work", "A.OnFrame", "A.OnLateFrame"));
}

TEST_F(RuntimeTest, KeptObjectsSurviveTheUnloadOfTheirScene) {
    engine::Scene& level = runtime.CreateScene("Level");
    runtime.SetActiveScene(level);
    SceneObject& kept = runtime.CreateObject("kept");
    kept.Attach<JournalComponent>();
    SceneObject& keptChild = runtime.CreateObject("kept-child", &kept);
    runtime.CreateObject("dropped").Attach<JournalComponent>();
    runtime.KeepAcrossLoads(keptChild);  // keeps the whole tree, from its root

    runtime.UnloadAtFrameEnd(level);
    runtime.RunFrame(kFrame);
    EXPECT_EQ(runtime.FindScene("Level"), nullptr);
    EXPECT_NE(&runtime.ActiveScene(), &level);
    EXPECT_EQ(&kept.GetScene(), &runtime.PersistentScene());
    EXPECT_THAT(runtime.FindAllInScenes<JournalComponent>(), ElementsAre(kept.Find<JournalComponent>()));
    EXPECT_EQ(journal.Matching("dropped.OnDestroyed").size(), 1u);
    EXPECT_THROW(runtime.UnloadAtFrameEnd(runtime.PersistentScene()), engine::ArgumentError);
}

TEST_F(RuntimeTest, FindInScenesSkipsInactiveUnlessAsked) {
    JournalComponent& hidden = Make("hidden");
    hidden.Owner().SetActiveSelf(false);
    EXPECT_EQ(runtime.FindInScenes<JournalComponent>(), nullptr);
    EXPECT_EQ(runtime.FindInScenes<JournalComponent>(true), &hidden);
    EXPECT_EQ(runtime.FindInScenes<engine::Component>(true), &hidden);
}

TEST_F(RuntimeTest, TearDownCallsOnDisabledAndOnDestroyed) {
    {
        Runtime local(1);
        local.CreateObject("X").Attach<JournalComponent>();
        local.CreateObject("Y", local.PersistentScene()).Attach<JournalComponent>();
        EXPECT_EQ(Runtime::Current(), &local);
        // The objects go while their runtime is still whole and current.
        journal.react = [&](JournalComponent& c, std::string_view callback) {
            if (callback == "OnDestroyed" && Runtime::Current() != &local) ADD_FAILURE() << c.Owner().Name();
        };
    }
    journal.react = nullptr;
    EXPECT_EQ(Runtime::Current(), &runtime);
    auto older = std::make_unique<Runtime>(1);
    auto newer = std::make_unique<Runtime>(2);
    older.reset();  // out of order: the newest stays current, and none dangles afterwards
    EXPECT_EQ(Runtime::Current(), newer.get());
    newer.reset();
    EXPECT_EQ(Runtime::Current(), &runtime);
    EXPECT_THAT(journal.lines, ElementsAre("X.OnCreated", "X.OnEnabled", "Y.OnCreated", "Y.OnEnabled", "X.OnDisabled",
                                           "X.OnDestroyed", "Y.OnDisabled", "Y.OnDestroyed"));
}

class Ticker : public engine::Component {
    ENGINE_OBJECT(Ticker, engine::Component)
public:
    int ticks = 0;

protected:
    void OnFrame() override { ++ticks; }
    void OnStarted() override {
        RunRoutine(EveryFrame(ticks));
        RunRoutine(Periodically());
    }

private:
    static engine::Routine EveryFrame(int& counter) {
        for (;;) {
            co_await engine::NextFrame();
            ++counter;
        }
    }
    static engine::Routine Periodically() {
        for (;;) {
            co_await engine::GameDelay(0.05);
            co_await engine::EndOfFrame();
        }
    }
};
ENGINE_REGISTER(Ticker)

TEST(RuntimeAllocation, SteadyStateFramesAndRaisesAllocateNothing) {
    Runtime runtime(3);
    for (int i = 0; i < 200; ++i) runtime.CreateObject("ticker").Attach<Ticker>();
    engine::Event<int> none, one, many;
    int sum = 0;
    one.Subscribe([&](int v) { sum += v; });
    for (int i = 0; i < 100; ++i) many.Subscribe([&](int v) { sum += v; });
    for (int i = 0; i < 5; ++i) runtime.RunFrame(kFrame);

    const testsupport::AllocationCounter counter;
    for (int i = 0; i < 20; ++i) {
        runtime.RunFrame(kFrame);
        none.Raise(i);
        one.Raise(i);
        many.Raise(i);
    }
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_GT(sum, 0);
    EXPECT_EQ(runtime.Routines().Count(), 400u);
}

}  // namespace
