#include "services/startup/StartupController.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "framework/binding/BindUtility.h"
#include "framework/log/EngineLogger.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.StartupController"};

ITask* TaskOn(const engine::SceneObject& worker) {
    for (size_t i = 0; i < worker.ComponentCount(); ++i) {
        if (auto* task = dynamic_cast<ITask*>(&worker.ComponentAt(i))) return task;
    }
    return nullptr;
}

std::string WorkerName(const StartupController::TaskConfig& config) {
    return config.worker ? config.worker->Name() : std::string("null");
}

}  // namespace

ENGINE_REGISTER(StartupController)
ENGINE_REGISTER(StartupController::TaskConfig)

void StartupController::TaskConfig::Describe(engine::TypeBuilder<TaskConfig>& t) {
    t.Field("worker", &TaskConfig::worker);
    t.Field("weight", &TaskConfig::weight);
    t.Field("percentage", &TaskConfig::percentage);
}

void StartupController::Describe(engine::TypeBuilder<StartupController>& t) {
    t.Field("configs", &StartupController::configs);
    t.Field("enableDebug", &StartupController::enableDebug);
    t.Property("Progress", &StartupController::Progress);
}

void StartupController::OnCreated() {
    float sum = 0;
    for (const auto& config : configs) sum += config->weight;
    for (const auto& config : configs) {
        // Weights that sum to nothing would give no share a meaning: the tasks share equally.
        config->percentage = sum > 0 ? config->weight / sum : 1.0f / static_cast<float>(configs.size());
        engine::SceneObject* worker = config->worker.Get();
        ITask* task = worker ? TaskOn(*worker) : nullptr;
        if (!task) {
            logger.Warn("Invalid worker {0}", WorkerName(*config));
            continue;
        }
        pendingList_.push_back(Entry{&dynamic_cast<engine::Component&>(*task), task, config.get()});
    }
}

void StartupController::OnStarted() {
    StartNextTask();
    BindUtility::AddSource(this, SourceName);
}

void StartupController::OnFrame() {
    if (!currentTask_ || startedFrame_ == GetRuntime().GetTime().FrameCount()) return;
    // A task whose component went away counts as done.
    if (!currentTask_->component || currentTask_->task->IsDone()) {
        StartNextTask();
        return;
    }
    SetProgress(doneProgress_ + currentTask_->task->Progress() * currentTask_->config->percentage);
}

void StartupController::OnDestroyed() { BindUtility::RemoveSource(this); }

void StartupController::StartNextTask() {
    if (pendingList_.empty()) {
        if (enableDebug) logger.Info("All done");
        currentTask_.reset();
        SetProgress(1);
        done_ = true;
        return;
    }
    if (currentTask_) {
        doneProgress_ += currentTask_->config->percentage;
        SetProgress(doneProgress_);
    }
    currentTask_ = pendingList_.front();
    pendingList_.pop_front();
    if (enableDebug) logger.Info("Start next task {0}", WorkerName(*currentTask_->config));
    startedFrame_ = GetRuntime().GetTime().FrameCount();
    if (currentTask_->component) currentTask_->task->StartTask();
}

}  // namespace Vantor::Quillan
