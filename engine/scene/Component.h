#pragma once
// Component: behaviour attached to a SceneObject. The runtime drives it through the callbacks
// below; a component overrides those it needs.
//
//   class Spinner : public engine::Component {
//       ENGINE_OBJECT(Spinner, engine::Component)
//   public:
//       float speed = 1;
//   protected:
//       void OnStarted() override { RunRoutine(Pulse()); }
//       void OnFrame() override { angle_ += speed * GetRuntime().GetTime().Delta(); }
//   private:
//       static void Describe(engine::TypeBuilder<Spinner>& t) { t.Field("speed", &Spinner::speed); }
//       engine::Routine Pulse();
//       double angle_ = 0;
//   };
//   ENGINE_REGISTER(Spinner)    // in Spinner.cpp; then obj.Attach<Spinner>() or obj.Attach("Spinner")
//
// Lifecycle, in order:
// - OnCreated: once, when the component is attached to an object that is active in the tree, or
//   else when the object first becomes active. Runs whether or not the component is enabled.
// - OnEnabled / OnDisabled: each time the component comes into effect (created, enabled, object
//   active in the tree) and goes out of it. Going out of effect also stops its routines.
// - OnStarted: once, at the start of the first frame in which the component is in effect, before
//   its first OnFrame.
// - OnFrame, OnLateFrame: every frame while in effect, after OnStarted.
// - OnDestroyed: once, at the end of the frame in which it (or its object) was marked for
//   destruction, after OnDisabled; only for a component whose OnCreated ran.
// - OnFocusChanged, OnPauseChanged, OnQuit: when the application gains or loses focus, pauses or
//   resumes, or quits; only while in effect.
// A component marked for destruction gets no further frame callbacks and runs no routines.
// Owner() and GetRuntime() hold from attachment on (OnCreated, not the constructor).
// Exceptions escaping a callback are logged; the loop goes on.

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {

class SceneRuntime;
class SceneObject;
template <class T>
class TypeBuilder;

class Component : public Object {
    ENGINE_OBJECT(Component, Object)
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& Owner() const { return *owner_; }
    // On an object: from attachment on.
    bool IsAttached() const { return owner_ != nullptr; }
    SceneRuntime& GetRuntime() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Created, enabled, and its object active in the tree.
    bool IsInEffect() const { return inEffect_; }
    bool IsMarkedForDestruction() const { return markedForDestruction_; }
    // Removes the component at the end of the frame.
    void DestroyAtFrameEnd();

    // Runs the routine to its first wait; an invalid handle (and a warning) when the component is
    // not in effect or is marked for destruction.
    RoutineHandle RunRoutine(Routine routine);
    bool StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    std::string DebugName() const override;

    // What is wrong with the fields a scene file gave it, taken together (an anchor box turned
    // inside out, say): the field to name and the problem. SceneBuilder refuses the scene with it.
    struct FieldProblem {
        std::string field;
        std::string problem;
    };
    virtual std::optional<FieldProblem> CheckFields() const { return std::nullopt; }

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneObject;
    friend class SceneRuntime;
    static void Describe(TypeBuilder<Component>& t);

    // Brings OnCreated / OnEnabled / OnDisabled in line with the current state.
    void Refresh();
    // OnDisabled (if in effect) and OnDestroyed (if created), once.
    void TearDownDisable();
    void TearDownDestroy();
    bool CanRun() const { return inEffect_ && !markedForDestruction_ && !tornDown_; }
    bool CanFrame() const { return CanRun() && started_; }
    // Calls a callback, logging what escapes it.
    void Call(void (Component::*callback)(), const char* name);
    void Call(void (Component::*callback)(bool), const char* name, bool argument);

    SceneObject* owner_ = nullptr;
    size_t slot_ = 0;  // place in the runtime's list
    bool enabled_ = true;
    bool created_ = false;
    bool inEffect_ = false;
    bool started_ = false;
    bool markedForDestruction_ = false;
    bool tornDown_ = false;
};

}  // namespace engine
