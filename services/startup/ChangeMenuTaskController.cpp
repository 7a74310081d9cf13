#include "services/startup/ChangeMenuTaskController.h"

#include "engine/core/TypeBuilder.h"
#include "framework/log/EngineLogger.h"
#include "framework/screens/ScreenStates.h"
#include "services/startup/ChangeMenuTask.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.ChangeMenuTaskController"};

}  // namespace

ENGINE_REGISTER(ChangeMenuTaskController)
ENGINE_REGISTER(ChangeMenuTaskController::Action)

void ChangeMenuTaskController::Action::Describe(engine::TypeBuilder<Action>& t) {
    t.Field("duration", &Action::duration);
    t.Field("menuStateName", &Action::menuStateName);
    t.Field("time", &Action::time);
}

void ChangeMenuTaskController::Describe(engine::TypeBuilder<ChangeMenuTaskController>& t) {
    t.Field("actions", &ChangeMenuTaskController::actions);
    t.Field("enableDebug", &ChangeMenuTaskController::enableDebug);
    t.Field("ignoreTimeScale", &ChangeMenuTaskController::ignoreTimeScale);
}

void ChangeMenuTaskController::OnCreated() {
    timer_.SetIgnoreTimeScale(ignoreTimeScale);
    float time = 0;
    for (const auto& action : actions) {
        time += action->duration;
        action->time = time;
    }
}

void ChangeMenuTaskController::OnFrame() {
    if (updateTimer_) timer_.Tick();
}

void ChangeMenuTaskController::ExecuteAction(ChangeMenuTask& task) {
    updateTimer_ = true;
    currentTask_ = &task;
    task.done_ = false;
    if (stepIndex_ < actions.size()) {
        RunRoutine(ExecuteAction());
        return;
    }
    if (enableDebug) logger.Debug("All done");
    task.done_ = true;
    currentTask_ = nullptr;
}

engine::Routine ChangeMenuTaskController::ExecuteAction() {
    if (lastAction_ && timer_.Elapsed() < lastAction_->time) {
        if (enableDebug) logger.Debug("Wait for last action for {0}s", lastAction_->time - timer_.Elapsed());
        // On the timer itself, which may count real seconds.
        co_await engine::Until([this] { return timer_.Elapsed() >= lastAction_->time; });
    }
    if (enableDebug) logger.Debug("Execute action step {0}, t={1}", stepIndex_, timer_.Elapsed());
    const std::shared_ptr<const Action> action = actions[stepIndex_];
    Vantor::ScreenStates::PushState(action->menuStateName);
    lastAction_ = action;
    ++stepIndex_;
    if (currentTask_) currentTask_->done_ = true;
    currentTask_ = nullptr;
}

}  // namespace Vantor::Quillan
