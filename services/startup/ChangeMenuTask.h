#pragma once
// ChangeMenuTask: a menu step of the start-up chain: it has its owner (a ChangeMenuTaskController)
// push the next screen state of its timetable, and is done once it has. Several tasks may share
// one owner; each pushes the next state. Progress stays 0 until done.
//
//     {"type": "ChangeMenuTask", "fields": {"owner": "Startup/Menu"}}
//
// A task without an owner logs a warning and is done at once.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "services/startup/ChangeMenuTaskController.h"
#include "services/startup/ITask.h"

namespace Vantor::Quillan {

class ChangeMenuTask : public engine::Component, public ITask {
    ENGINE_OBJECT(ChangeMenuTask, engine::Component)
public:
    engine::Ref<ChangeMenuTaskController> owner;

    float Progress() const override { return progress_; }
    bool IsDone() const override { return done_; }
    void StartTask() override;

private:
    friend class ChangeMenuTaskController;
    static void Describe(engine::TypeBuilder<ChangeMenuTask>& t);

    float progress_ = 0;
    bool done_ = false;
};

}  // namespace Vantor::Quillan
