#pragma once
// TimeService: runs actions after a delay in real time, so neither the time scale (0 included)
// nor the frame rate holds them back. An action whose moment passed between two frames runs in
// the next frame, inside the routine stage.
//
//     TimeService::Task task = TimeService::CreateScheduledAction([this] { OnReset(); }, delay);
//     service->StartTask(task);   // the delay counts from here
//     ...
//     service->StopTask(task);    // cancels; harmless once fired or stopped
//
// The actions run as routines of the service's component, so only while its object is active
// and lives; the scene that carries it keeps it across scene loads. Main thread only.

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/TimeSpan.h"
#include "framework/utility/SceneInstance.h"
#include "services/startup/ScheduledAction.h"

namespace Vantor::Quillan {

class TimeService : public engine::Component {
    ENGINE_OBJECT(TimeService, engine::Component)
public:
    using Task = std::shared_ptr<ScheduledAction>;

    // The enabled service that registered last, else the first in the loaded scenes; null (and
    // an error logged) when there is none.
    static TimeService* Instance();

    // An idle task that, once started, waits delay in real seconds and then calls action once. A
    // delay of zero or less fires in the first routine stage after the start. ArgumentNullError
    // for an empty action.
    static Task CreateScheduledAction(std::function<void()> action, engine::TimeSpan delay);
    // Starts the task on this service's object. A task that was started or stopped before is not
    // started again (a warning); ArgumentNullError for a null task.
    void StartTask(const Task& task);
    // The task never fires after this. A null, finished or already stopped task is left alone.
    void StopTask(const Task& task);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    static SceneInstance<TimeService> instance_;
};

}  // namespace Vantor::Quillan
