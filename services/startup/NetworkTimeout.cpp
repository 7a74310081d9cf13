#include "services/startup/NetworkTimeout.h"

#include <utility>

namespace Vantor::Quillan {

void NetworkTimeout::Start(std::function<void()> action, float seconds) {
    logger_.Info("StartTimeout");
    if (task_) {
        logger_.Info("Task is already started");
        Cancel();
    }
    // The slot is cleared before the action runs, so the action may start the next time-out;
    // the task itself is kept alive until the action returns.
    task_ = TimeService::CreateScheduledAction(
        [this, action = std::move(action)] {
            const TimeService::Task running = std::move(task_);
            action();
        },
        engine::TimeSpan::FromSeconds(seconds));
    if (TimeService* service = TimeService::Instance()) service->StartTask(task_);
}

void NetworkTimeout::Stop() {
    logger_.Info("StopTimeout");
    Cancel();
}

void NetworkTimeout::Cancel() {
    if (!task_) return;
    if (TimeService* service = TimeService::Instance()) service->StopTask(task_);
    task_ = nullptr;
}

}  // namespace Vantor::Quillan
