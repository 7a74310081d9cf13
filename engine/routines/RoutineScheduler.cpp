#include "engine/routines/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace detail {

struct RoutineTask {
    RoutineScheduler* scheduler = nullptr;
    uint64_t id = 0;
    ObjectRef owner;
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    Wait wait;
    uint64_t waitFrame = 0;
    uint64_t waitStage = 0;
    double deadline = 0;
    bool running = false;
    bool finished = false;
    bool failed = false;
    bool stopRequested = false;
    bool dead = false;
};

void Suspend(RoutineTask& task, std::coroutine_handle<> leaf, const Wait& wait) {
    const RoutineScheduler& scheduler = *task.scheduler;
    task.leaf = leaf;
    task.wait = wait;
    task.waitFrame = scheduler.time_.FrameCount();
    task.waitStage = scheduler.stage_;
    if (wait.kind == WaitKind::GameSeconds) task.deadline = scheduler.time_.GameSeconds() + wait.seconds;
    if (wait.kind == WaitKind::RealSeconds) task.deadline = scheduler.time_.RealSeconds() + wait.seconds;
}

void Finish(RoutineTask& task) { task.finished = true; }

bool HasFailed(const RoutineTask& task) { return task.failed; }

void Fail(RoutineTask& task) {
    task.failed = true;
    task.finished = true;
    const Object* owner = task.owner.Get();
    const std::string where = owner ? owner->DebugName() : std::string("a destroyed object");
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Write(LogSeverity::Exception, "Routine of " + where + " failed: " + error.what());
    } catch (...) {
        Log::Write(LogSeverity::Exception, "Routine of " + where + " failed");
    }
}

}  // namespace detail

using detail::RoutineTask;
using detail::WaitKind;

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(const Object& owner, Routine routine) {
    const Routine::Handle frame = routine.Release();
    if (!frame) return {};
    auto task = std::make_unique<RoutineTask>();
    task->scheduler = this;
    task->id = nextId_++;
    task->owner = ObjectRef(&owner);
    task->root = task->leaf = frame;
    frame.promise().task = task.get();
    RoutineTask& started = *task;
    tasks_.push_back(std::move(task));
    Resume(started);
    return RoutineHandle(started.id);
}

bool RoutineScheduler::Stop(RoutineHandle handle) {
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i]->id == handle.Id() && !tasks_[i]->dead && !tasks_[i]->stopRequested) {
            ++passes_;
            Kill(*tasks_[i]);
            --passes_;
            Compact();
            return true;
        }
    }
    return false;
}

void RoutineScheduler::StopAll(const Object& owner) {
    // Destroying a frame runs destructors that may stop other routines: no compaction meanwhile.
    ++passes_;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (!tasks_[i]->dead && tasks_[i]->owner.Get() == &owner) Kill(*tasks_[i]);
    }
    --passes_;
    Compact();
}

void RoutineScheduler::StopEverything() {
    ++passes_;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (!tasks_[i]->dead) Kill(*tasks_[i]);
    }
    --passes_;
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& task : tasks_) {
        if (task->id == handle.Id()) return !task->dead && !task->stopRequested;
    }
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t count = 0;
    for (const auto& task : tasks_) count += task->dead || task->stopRequested ? 0 : 1;
    return count;
}

void RoutineScheduler::ResumePass(bool endOfFrame) {
    ++stage_;
    ++passes_;
    // Routines started during the pass wait for a later one.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (!task.dead && !task.running && IsDue(task, endOfFrame)) Resume(task);
    }
    --passes_;
    Compact();
}

bool RoutineScheduler::IsDue(RoutineTask& task, bool endOfFrame) {
    if (task.waitStage >= stage_) return false;
    if (!task.owner) {
        // Owners stop their routines before they go; this one's did not, so nothing may resume it.
        Kill(task);
        return false;
    }
    switch (task.wait.kind) {
        case WaitKind::EndOfFrame: return endOfFrame;
        case WaitKind::NextFrame: return !endOfFrame && task.waitFrame < time_.FrameCount();
        case WaitKind::GameSeconds: return !endOfFrame && time_.GameSeconds() >= task.deadline;
        case WaitKind::RealSeconds: return !endOfFrame && time_.RealSeconds() >= task.deadline;
        case WaitKind::Condition:
            if (endOfFrame) return false;
            try {
                return task.wait.check(task.wait.context);
            } catch (...) {
                detail::Fail(task);
                Kill(task);
                return false;
            }
    }
    return false;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    task.running = true;
    ++running_;
    task.leaf.resume();
    --running_;
    task.running = false;
    if (task.finished || task.stopRequested) Kill(task);
}

void RoutineScheduler::Kill(RoutineTask& task) {
    if (task.running) {
        task.stopRequested = true;
        return;
    }
    if (task.dead) return;
    task.dead = true;
    const std::coroutine_handle<> root = std::exchange(task.root, {});
    task.leaf = {};
    root.destroy();
}

void RoutineScheduler::Compact() {
    if (passes_ > 0 || running_ > 0) return;
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& task) { return task->dead; });
}

}  // namespace engine
