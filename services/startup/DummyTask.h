#pragma once
// DummyTask: a start-up step that only fills time: duration game seconds in stepNumber equal
// steps, its progress i / stepNumber during step i, then 1 and done. With no steps (zero or
// fewer) it is done at once.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "services/startup/ITask.h"

namespace Vantor::Quillan {

class DummyTask : public engine::Component, public ITask {
    ENGINE_OBJECT(DummyTask, engine::Component)
public:
    // Scene settings.
    int32_t stepNumber = 0;
    float duration = 0;

    float Progress() const override { return progress_; }
    bool IsDone() const override { return done_; }
    void StartTask() override;

private:
    static void Describe(engine::TypeBuilder<DummyTask>& t);

    engine::Routine DoWork();
    void Finish();

    float progress_ = 0;
    bool done_ = false;
};

}  // namespace Vantor::Quillan
