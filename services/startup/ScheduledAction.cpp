#include "services/startup/ScheduledAction.h"

#include <utility>

#include "services/startup/WaitForRealSeconds.h"

namespace Vantor::Quillan {

namespace {
// The action lives in the routine's frame, so it outlives its handle when the owner drops that
// from inside the action.
engine::Routine RunAfter(std::function<void()> action, engine::TimeSpan delay) {
    co_await WaitForRealSeconds(delay.TotalSeconds());
    action();
}
}  // namespace

ScheduledAction::ScheduledAction(std::function<void()> action, engine::TimeSpan delay)
    : delay_(delay), routine_(RunAfter(std::move(action), delay)) {}

}  // namespace Vantor::Quillan
