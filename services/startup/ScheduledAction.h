#pragma once
// ScheduledAction: an action to run once after a real-time delay, and the handle its owner keeps
// to cancel it. Made idle by TimeService::CreateScheduledAction, started by StartTask (the delay
// counts from then), and finished once it has fired or been stopped; it is never reused.
// Owners hold it through the shared pointer TimeService::Task and drop it when it fires or they
// cancel it. Main thread only.

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/time/TimeSpan.h"

namespace Vantor::Quillan {

class TimeService;

class ScheduledAction {
public:
    ScheduledAction(std::function<void()> action, engine::TimeSpan delay);
    ScheduledAction(const ScheduledAction&) = delete;
    ScheduledAction& operator=(const ScheduledAction&) = delete;

    engine::TimeSpan Delay() const { return delay_; }
    // Neither started nor stopped yet.
    bool IsIdle() const { return state_ == State::Idle; }

private:
    friend class TimeService;
    enum class State { Idle, Started, Stopped };

    engine::TimeSpan delay_;
    engine::Routine routine_;  // until started; then the scheduler holds it
    engine::RoutineHandle handle_;
    State state_ = State::Idle;
};

}  // namespace Vantor::Quillan
