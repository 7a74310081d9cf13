#pragma once
// ChangeMenuTaskController: the timetable of screen states that the menu steps of the start-up
// chain push, one state per ChangeMenuTask, on the scene's screen manager. Action k's time is the
// sum of the durations of actions 0 to k; the first step pushes action 0 at once, and the step
// that pushes action k (k >= 1) waits until the controller's timer has reached action k - 1's
// time. The timer starts with the first step and never stops; it counts game seconds, or real
// ones with ignoreTimeScale.
//
//     {"type": "ChangeMenuTaskController", "fields": {"actions": [
//         {"duration": 2, "menuStateName": "Title"}, {"duration": 3, "menuStateName": "Loading"}]}}
//
// A step asked for after the last action is done at once and pushes nothing ("All done" with
// enableDebug). With no screen manager in the scene a step logs an error naming its state, pushes
// nothing, and is done all the same.

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "framework/time/Timer.h"

namespace Vantor::Quillan {

class ChangeMenuTask;

class ChangeMenuTaskController : public engine::Component {
    ENGINE_OBJECT(ChangeMenuTaskController, engine::Component)
public:
    class Action final : public engine::Object {
        ENGINE_NESTED_OBJECT(ChangeMenuTaskController, Action, engine::Object)
    public:
        float duration = 0;
        std::string menuStateName;
        // Computed when the controller is created.
        float time = 0;

    private:
        static void Describe(engine::TypeBuilder<Action>& t);
    };

    engine::List<std::shared_ptr<Action>> actions;
    // Switches the step log lines.
    bool enableDebug = false;
    bool ignoreTimeScale = false;

    // Performs the next step for the task, which is done once its state is pushed.
    void ExecuteAction(ChangeMenuTask& task);

    // Seconds on the timer since the first step.
    float Elapsed() const { return timer_.Elapsed(); }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    static void Describe(engine::TypeBuilder<ChangeMenuTaskController>& t);

    // Waits for the last action's time, then pushes the next state.
    engine::Routine ExecuteAction();

    std::shared_ptr<const Action> lastAction_;
    engine::Ref<ChangeMenuTask> currentTask_;
    size_t stepIndex_ = 0;
    bool updateTimer_ = false;
    Vantor::Timer timer_;
};

}  // namespace Vantor::Quillan
