#pragma once
// SplashController: the first scene's timetable of screen states (logos, notices), shown one
// after another on the scene's screen manager, after which it loads the scene "Start". Action k
// starts when the durations of actions 0 to k - 1 have passed on its timer (game seconds, or real
// ones with ignoreTimeScale); a long frame may pass several actions at once. Actions of equal
// start times keep their list order.
//
//     {"type": "SplashController", "fields": {"actions": [
//         {"duration": 1.5, "stringValue": "Logo", "function": "ChangeMenu"},
//         {"duration": 2, "stringValue": "Notice", "function": "ChangeMenu"}]}}
//
// With an empty list "Start" loads in the scene's first frame. An action of an unknown function
// logs "Unhandled function {0}" and pushes nothing; one whose state has no screen manager to go on
// logs that as an error; the timetable goes on either way. enableDebug switches the lines
// "Execute action={0}, value={1}, elapsed={2}" and "OnEnd, elapsed={0}".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "framework/time/Timer.h"

namespace Vantor::Quillan {

class SplashController : public engine::Component {
    ENGINE_OBJECT(SplashController, engine::Component)
public:
    static constexpr const char* NextScene = "Start";

    enum class Function : int32_t { ChangeMenu = 0 };

    class Action final : public engine::Object {
        ENGINE_NESTED_OBJECT(SplashController, Action, engine::Object)
    public:
        float duration = 0;
        // The argument: a screen state's name.
        std::string stringValue;
        Function function = Function::ChangeMenu;
        // Computed when the timetable starts.
        float time = 0;

    private:
        static void Describe(engine::TypeBuilder<Action>& t);
    };

    engine::List<std::shared_ptr<Action>> actions;
    bool enableDebug = true;
    bool ignoreTimeScale = false;

    // The action being shown; null before the scene starts and after the last.
    const Action* GetCurrentAction() const { return current_.get(); }
    // Seconds on the timer since the scene started.
    float Elapsed() const { return timer_.Elapsed(); }
    // The last action has finished (and "Start" was asked for).
    bool IsEnded() const { return end_; }

    // Loads "Start" once the timetable has ended; nothing before.
    void ResumeGame();

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    static void Describe(engine::TypeBuilder<SplashController>& t);

    void ResetAction();
    // Finishes the current action and starts the next, or ends the timetable.
    void Advance();
    void ExecuteAction(const Action& action);
    void OnEnd();

    Vantor::Timer timer_;
    std::shared_ptr<const Action> current_;
    std::vector<std::shared_ptr<const Action>> pendingActionList_;
    float totalTimer_ = 0;
    bool end_ = false;
};

ENGINE_ENUM(SplashController::Function, ChangeMenu)

}  // namespace Vantor::Quillan
