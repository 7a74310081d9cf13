#pragma once
// RoutineScheduler: keeps the running routines of one runtime and resumes them in the frame
// loop's stages. Components start and stop routines through their own methods
// (Component::RunRoutine); the scheduler only knows each routine's owner as an object, so it can
// stop all of an owner's routines at once. Resuming allocates nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {

class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine to its first wait. The handle stays valid after the routine ends
    // (IsRunning turns false).
    RoutineHandle Start(const Object& owner, Routine routine);
    // Returns whether a running routine was stopped.
    bool Stop(RoutineHandle handle);
    void StopAll(const Object& owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // The frame loop's two routine stages.
    void ResumeFrameWaits() { ResumePass(false); }
    void ResumeEndOfFrame() { ResumePass(true); }

private:
    friend void detail::Suspend(detail::RoutineTask&, std::coroutine_handle<>, const detail::Wait&);

    void ResumePass(bool endOfFrame);
    bool IsDue(detail::RoutineTask& task, bool endOfFrame);
    void Resume(detail::RoutineTask& task);
    void Kill(detail::RoutineTask& task);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
    uint64_t nextId_ = 1;
    uint64_t stage_ = 0;
    int passes_ = 0;
    int running_ = 0;
};

}  // namespace engine
