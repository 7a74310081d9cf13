#pragma once
// ITask: one step of the start-up chain, a component of the scene "Start" that the
// StartupController runs after the steps before it. StartTask begins the work and returns at
// once; the controller polls IsDone each frame from the next one on and reads Progress (0 to 1)
// while the task is not done.

namespace Vantor::Quillan {

class ITask {
public:
    virtual ~ITask() = default;

    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
    // Called once.
    virtual void StartTask() = 0;
};

}  // namespace Vantor::Quillan
