#pragma once
// StartupController: runs the start-up tasks of its scene strictly one after another and turns
// their progress into one value for the loading bar, published as the bindable property
// "Progress" of the source "Startup". The task list is scene data: configs names each task's
// object (the worker, which carries an ITask component) and its weight; a task's share of the bar
// is its weight over the sum of all weights (equal shares when they sum to nothing).
//
//     {"type": "StartupController", "fields": {"configs": [
//         {"worker": "Tasks/DataPreload", "weight": 3}, {"worker": "Tasks/Login"}]}}
//
// The chain starts when the scene starts. At most one task starts per frame; a task that ends is
// noticed in the frame after, and the next starts then. Progress is the shares of the finished
// tasks plus the running one's share of its own progress, and 1 once the list is exhausted
// ("All done" with enableDebug). A worker without a task is a warning ("Invalid worker {0}") and
// is skipped, its weight still in the sum.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/BindableComponent.h"
#include "services/startup/ITask.h"

namespace Vantor::Quillan {

class StartupController : public Vantor::BindableComponent {
    ENGINE_OBJECT(StartupController, Vantor::BindableComponent)
public:
    static constexpr const char* SourceName = "Startup";

    // One entry of the task list; percentage is computed when the controller is created.
    class TaskConfig final : public engine::Object {
        ENGINE_OBJECT(TaskConfig, engine::Object)
    public:
        engine::Ref<engine::SceneObject> worker;
        float weight = 1;
        float percentage = 0;

    private:
        static void Describe(engine::TypeBuilder<TaskConfig>& t);
    };

    engine::List<std::shared_ptr<TaskConfig>> configs;
    // Switches the progress log lines (Info).
    bool enableDebug = true;

    float Progress() const { return progress_; }
    // The list is exhausted.
    bool IsDone() const { return done_; }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    struct Entry {
        engine::Ref<engine::Component> component;
        ITask* task;
        const TaskConfig* config;
    };

    static void Describe(engine::TypeBuilder<StartupController>& t);

    // Adds the running task's share and starts the next one, or ends the chain.
    void StartNextTask();
    void SetProgress(float progress) { SetProperty(progress_, progress, "Progress"); }

    std::deque<Entry> pendingList_;
    std::optional<Entry> currentTask_;
    // The frame the current task started in, which does not poll it.
    uint64_t startedFrame_ = 0;
    float progress_ = 0;
    float doneProgress_ = 0;
    bool done_ = false;
};

}  // namespace Vantor::Quillan
