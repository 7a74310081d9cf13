/*
 * Waits out a configured time in a coroutine, reporting progress step by step; Finish is the
 * common end of the empty and the timed run.
 */
#include "services/startup/DummyTask.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(DummyTask)

void DummyTask::Describe(engine::TypeBuilder<DummyTask>& t) {
    t.Field("stepNumber", &DummyTask::stepNumber);
    t.Field("duration", &DummyTask::duration);
}

void DummyTask::StartTask() {
    // Without steps the step length would be a division by zero.
    if (stepNumber <= 0) {
        Finish();
        return;
    }
    RunRoutine(DoWork());
}

engine::Routine DummyTask::DoWork() {
    // With duration 3 and stepNumber 4 each wait is 0.75, and progress reads 0, 0.25, 0.5, 0.75.
    const double delta = static_cast<double>(duration) / stepNumber;
    for (int32_t i = 0; i < stepNumber; ++i) {
        progress_ = static_cast<float>(i) / static_cast<float>(stepNumber);
        co_await engine::GameDelay(delta);
    }
    Finish();
}

void DummyTask::Finish() {
    progress_ = 1;
    done_ = true;
}

}  // namespace Vantor::Quillan
