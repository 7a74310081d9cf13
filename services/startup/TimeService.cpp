#include "services/startup/TimeService.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TimeService)

SceneInstance<TimeService> TimeService::instance_;

TimeService* TimeService::Instance() { return instance_.Get(); }

void TimeService::OnEnabled() { instance_.Set(this); }

void TimeService::OnDisabled() { instance_.Clear(this); }

TimeService::Task TimeService::CreateScheduledAction(std::function<void()> action, engine::TimeSpan delay) {
    if (!action) throw engine::ArgumentNullError("CreateScheduledAction needs an action");
    return std::make_shared<ScheduledAction>(std::move(action), delay);
}

void TimeService::StartTask(const Task& task) {
    if (!task) throw engine::ArgumentNullError("StartTask needs a task");
    if (task->state_ != ScheduledAction::State::Idle) {
        engine::Log::Warning("A scheduled action runs once and cannot be started again");
        return;
    }
    task->state_ = ScheduledAction::State::Started;
    task->handle_ = RunRoutine(std::move(task->routine_));
}

void TimeService::StopTask(const Task& task) {
    if (!task || task->state_ == ScheduledAction::State::Stopped) return;
    if (task->state_ == ScheduledAction::State::Started) {
        StopRoutine(task->handle_);
    } else {
        const engine::Routine unrun = std::move(task->routine_);
    }
    task->state_ = ScheduledAction::State::Stopped;
}

}  // namespace Vantor::Quillan
