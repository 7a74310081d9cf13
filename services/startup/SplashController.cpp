#include "services/startup/SplashController.h"

#include <algorithm>

#include "engine/core/Value.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/text/ValueFormat.h"
#include "framework/log/EngineLogger.h"
#include "framework/screens/ScreenStates.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.SplashController"};

}  // namespace

ENGINE_REGISTER(SplashController)
ENGINE_REGISTER(SplashController::Action)

void SplashController::Action::Describe(engine::TypeBuilder<Action>& t) {
    t.Field("duration", &Action::duration);
    t.Field("stringValue", &Action::stringValue);
    t.Field("function", &Action::function);
    t.Field("time", &Action::time);
}

void SplashController::Describe(engine::TypeBuilder<SplashController>& t) {
    t.Field("actions", &SplashController::actions);
    t.Field("enableDebug", &SplashController::enableDebug);
    t.Field("ignoreTimeScale", &SplashController::ignoreTimeScale);
}

void SplashController::OnStarted() {
    timer_.SetIgnoreTimeScale(ignoreTimeScale);
    pendingActionList_.clear();
    ResetAction();
}

void SplashController::OnFrame() {
    timer_.Tick();
    while (current_ && timer_.Elapsed() >= current_->time + current_->duration) Advance();
}

void SplashController::ResetAction() {
    pendingActionList_.clear();
    for (const auto& action : actions) {
        action->time = totalTimer_;
        totalTimer_ += action->duration;
        pendingActionList_.push_back(action);
    }
    // Stable: equal start times (an action of duration 0) keep the list's order.
    std::stable_sort(pendingActionList_.begin(), pendingActionList_.end(),
                     [](const auto& a, const auto& b) { return a->time < b->time; });
    current_ = nullptr;
    Advance();
}

void SplashController::Advance() {
    if (current_) std::erase(pendingActionList_, current_);
    current_ = pendingActionList_.empty() ? nullptr : pendingActionList_.front();
    if (current_) {
        ExecuteAction(*current_);
    } else {
        OnEnd();
    }
}

void SplashController::ExecuteAction(const Action& action) {
    switch (action.function) {
        case Function::ChangeMenu:
            Vantor::ScreenStates::PushState(action.stringValue);
            break;
        default: logger.Error("Unhandled function {0}", engine::Value(action.function)); break;
    }
    if (enableDebug) {
        logger.Debug("Execute action={0}, value={1}, elapsed={2}", engine::Value(action.function), action.stringValue,
                     timer_.Elapsed());
    }
}

void SplashController::OnEnd() {
    if (enableDebug) logger.Debug("OnEnd, elapsed={0}", timer_.Elapsed());
    end_ = true;
    ResumeGame();
}

void SplashController::ResumeGame() {
    if (end_) GetRuntime().GetSceneLoader().Load(NextScene);
}

}  // namespace Vantor::Quillan
