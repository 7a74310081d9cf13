#include "services/startup/StartupController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/resources/Resources.h"
#include "framework/binding/BindingManager.h"
#include "framework/log/EngineLogger.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TempFolder.h"

namespace startuptest {

// A task the test moves along by hand; it notes the frame it was started in.
class ScriptedTask : public engine::Component, public Vantor::Quillan::ITask {
    ENGINE_OBJECT(ScriptedTask, engine::Component)
public:
    float Progress() const override { return progress; }
    bool IsDone() const override {
        ++polls;
        return done;
    }
    void StartTask() override {
        startedInFrame = static_cast<int64_t>(GetRuntime().GetTime().FrameCount());
        done = doneAtOnce;
    }

    bool doneAtOnce = false;
    float progress = 0;
    bool done = false;
    mutable int polls = 0;
    int64_t startedInFrame = -1;

private:
    static void Describe(engine::TypeBuilder<ScriptedTask>& t) { t.Field("doneAtOnce", &ScriptedTask::doneAtOnce); }
};
ENGINE_REGISTER(ScriptedTask)

}  // namespace startuptest

namespace {

using startuptest::ScriptedTask;
using Vantor::Quillan::StartupController;

constexpr double kFrame = 1.0 / 60;

class StartupControllerTest : public testing::Test {
protected:
    StartupControllerTest() {
        assets.WriteFile("Scenes/scenes.json", R"({"scenes": ["Start"]})");
        runtime.GetSceneLoader().SetResources(&resources);
        Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Debug);
    }
    ~StartupControllerTest() override { Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Error); }

    // Loads a scene of the objects A to E, each with a task but C (B's is done when it starts),
    // and the controller with the given configs.
    StartupController& Load(const std::string& configs) {
        assets.WriteFile("Scenes/Start.json", R"({"objects": [
            {"name": "A", "components": [{"type": "ScriptedTask"}]},
            {"name": "B", "components": [{"type": "ScriptedTask", "fields": {"doneAtOnce": true}}]},
            {"name": "C"},
            {"name": "D", "components": [{"type": "ScriptedTask"}]},
            {"name": "E", "components": [{"type": "ScriptedTask"}]},
            {"name": "Startup", "components": [{"type": "StartupController", "fields": {"configs": )" +
                                                 configs + "}}]}]}");
        engine::Scene* scene = runtime.GetSceneLoader().Load("Start");
        EXPECT_NE(scene, nullptr);
        return *scene->RootAt(5).Find<StartupController>();
    }
    ScriptedTask& Task(size_t root) { return *runtime.ActiveScene().RootAt(root).Find<ScriptedTask>(); }
    void Frame() { runtime.RunFrame(kFrame); }

    testsupport::CapturingLogSink log;
    testsupport::TempFolder assets;
    engine::Resources resources{engine::PosixFileSystem::Shared(), assets.Path()};
    engine::Runtime runtime{11};
};

TEST_F(StartupControllerTest, AnEmptyListIsDoneInTheFirstFrame) {
    StartupController& controller = Load("[]");
    Frame();
    EXPECT_TRUE(controller.IsDone());
    EXPECT_EQ(controller.Progress(), 1.0f);
    EXPECT_EQ(log.Count("All done"), 1u);
    EXPECT_EQ(Vantor::BindingManager::Instance().GetSource(StartupController::SourceName), &controller);
}

// Weights 1, 1 and 2 give shares of a quarter, a quarter and a half.
TEST_F(StartupControllerTest, EachTaskRunsInTurnAndFillsItsShareOfTheBar) {
    StartupController& controller =
        Load(R"([{"worker": "A"}, {"worker": "D", "weight": 1}, {"worker": "E", "weight": 2}])");
    ScriptedTask& a = Task(0);
    ScriptedTask& d = Task(3);
    ScriptedTask& e = Task(4);

    Frame();
    EXPECT_EQ(a.startedInFrame, 1);
    EXPECT_EQ(a.polls, 0);  // polled from the next frame on
    EXPECT_EQ(log.Count("Start next task A"), 1u);
    a.progress = 0.5f;
    Frame();
    EXPECT_FLOAT_EQ(controller.Progress(), 0.125f);

    a.done = true;
    Frame();
    EXPECT_FLOAT_EQ(controller.Progress(), 0.25f);
    EXPECT_EQ(d.startedInFrame, 3);
    d.done = true;
    Frame();
    EXPECT_FLOAT_EQ(controller.Progress(), 0.5f);

    // While the third reports a half the bar stands at 0.75.
    e.progress = 0.5f;
    Frame();
    EXPECT_FLOAT_EQ(controller.Progress(), 0.75f);
    e.done = true;
    Frame();
    EXPECT_TRUE(controller.IsDone());
    EXPECT_EQ(controller.Progress(), 1.0f);
}

TEST_F(StartupControllerTest, WeightsThatSumToNothingShareEqually) {
    StartupController& controller = Load(R"([{"worker": "A", "weight": 0}, {"worker": "D", "weight": 0}])");
    ScriptedTask& a = Task(0);
    Frame();
    a.progress = 1;
    Frame();
    EXPECT_FLOAT_EQ(controller.Progress(), 0.5f);
    EXPECT_FLOAT_EQ(controller.configs[0]->percentage, 0.5f);
}

// A worker without a task keeps its weight in the sum: the valid one's share is a half, and the
// bar goes from there straight to the end.
TEST_F(StartupControllerTest, AWorkerWithoutATaskIsSkippedButKeepsItsWeight) {
    StartupController& controller = Load(R"([{"worker": "C"}, {"worker": "A"}])");
    EXPECT_EQ(log.Count("Invalid worker C"), 1u);
    ScriptedTask& a = Task(0);
    Frame();
    a.progress = 1;
    Frame();
    EXPECT_FLOAT_EQ(controller.Progress(), 0.5f);
    a.done = true;
    Frame();
    EXPECT_TRUE(controller.IsDone());
    EXPECT_EQ(controller.Progress(), 1.0f);
}

TEST_F(StartupControllerTest, ATaskDoneAtItsStartIsNoticedInTheNextFrame) {
    StartupController& controller = Load(R"([{"worker": "B"}, {"worker": "D"}])");
    ScriptedTask& d = Task(3);
    Frame();
    EXPECT_EQ(d.startedInFrame, -1);
    Frame();
    EXPECT_EQ(d.startedInFrame, 2);
    EXPECT_FLOAT_EQ(controller.Progress(), 0.5f);
}

}  // namespace
