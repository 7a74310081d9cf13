#pragma once
// SceneRuntime: the scenes of one runtime and what their objects share: the clock, the routines,
// the components in attach order and the destructions deferred to the end of the frame. It is the
// runtime as the scene tree sees it (Component::GetRuntime()); the frame loop that drives it is
// Runtime (engine/loop), the only class made from it.
//
// Objects made during a callback: OnCreated and OnEnabled of their components run at once,
// nested in the callback that attached them. So when A's OnCreated makes B, the order is:
// A.OnCreated begins, B.OnCreated, B.OnEnabled, A.OnCreated ends, A.OnEnabled. OnStarted and the
// frame callbacks follow attach order: A, then B. Made during OnFrame, B starts next frame.
// Copy builds the whole copy first and then brings it to life in tree order, each component's
// OnCreated followed by its OnEnabled.
//
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/input/KeyInput.h"
#include "engine/input/TouchState.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

class SceneRuntime {
public:
    SceneRuntime(const SceneRuntime&) = delete;
    SceneRuntime& operator=(const SceneRuntime&) = delete;

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    RoutineScheduler& Routines() { return routines_; }
    // The fingers on the screen this frame, told by the driver or a test.
    TouchState& Touches() { return touches_; }
    const TouchState& Touches() const { return touches_; }
    // The keys pressed and the text typed this frame, told the same way.
    KeyInput& Keys() { return keys_; }
    const KeyInput& Keys() const { return keys_; }
    // The screen in pixels, as the driver sets it; widgets at the top of the tree fill it.
    Vector2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vector2 size) { screenSize_ = size; }

    // Scenes. There is always an active scene; the first is an empty one named "Untitled".
    Scene& ActiveScene() const { return *active_; }
    void SetActiveScene(Scene& scene);
    Scene& CreateScene(std::string name);
    Scene* FindScene(std::string_view name) const;
    size_t SceneCount() const { return scenes_.size(); }
    Scene& SceneAt(size_t index) const;
    // Loads scenes from their files by name (SceneLoader.h).
    SceneLoader& GetSceneLoader() { return sceneLoader_; }
    // Where objects kept across loads live; never unloaded.
    Scene& PersistentScene() const { return *persistent_; }
    // Destroys the scene's objects and removes it at the end of the frame. ArgumentError for the
    // persistent scene.
    void UnloadAtFrameEnd(Scene& scene);
    // Moves the object's root, with its whole tree, into the persistent scene.
    void KeepAcrossLoads(SceneObject& object);

    // A new active object: a child of parent, or a root of the active scene.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    SceneObject& CreateObject(std::string name, Scene& scene);
    // A copy of the object's tree with its components (their writable properties copied through
    // the property tables; references into the copied tree point into the copy), placed under
    // parent or in the active scene. Components without a default constructor are left out and
    // logged.
    SceneObject& Copy(const SceneObject& original, SceneObject* parent = nullptr);

    // Components of a type in every loaded scene, in attach order.
    Component* FindInScenes(const TypeInfo& type, bool includeInactive = false) const;
    std::vector<Component*> FindAllInScenes(const TypeInfo& type, bool includeInactive = false) const;
    template <class T>
    T* FindInScenes(bool includeInactive = false) const {
        return static_cast<T*>(FindInScenes(T::StaticType(), includeInactive));
    }
    template <class T>
    std::vector<T*> FindAllInScenes(bool includeInactive = false) const;

    bool IsInFrame() const { return inFrame_; }

protected:
    SceneRuntime();
    ~SceneRuntime();

    // The frame loop's stages over the components. A pass calls those attached when it began and
    // still in effect when their turn comes; StartComponents also starts those an OnStarted attached.
    void StartComponents();
    void CallOnFrame() { CallEach(&Component::OnFrame, "OnFrame"); }
    void CallOnLateFrame() { CallEach(&Component::OnLateFrame, "OnLateFrame"); }
    void CallOnFocusChanged(bool focused) { Broadcast(&Component::OnFocusChanged, "OnFocusChanged", focused); }
    void CallOnPauseChanged(bool paused) { Broadcast(&Component::OnPauseChanged, "OnPauseChanged", paused); }
    void CallOnQuit();
    // Deferred destructions (OnDisabled, then OnDestroyed, then removal), then scene unloads.
    void ProcessDestructions();
    // While a frame runs the component list is not compacted under a pass.
    void SetInFrame(bool inFrame) { inFrame_ = inFrame; }
    // Tears every object down (OnDisabled, OnDestroyed), persistent ones last, and stops every
    // routine; for the runtime's destructor, while the whole runtime is still there.
    void DestroyEverything();

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneBuilder;

    static bool Matches(const Component* component, const TypeInfo& type, bool includeInactive);
    void Register(Component& component);
    void Unregister(Component& component);
    void QueueDestruction(const Object& object);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void RemoveUnloadedScenes();
    // Removes a scene at once, for a load that failed half-way: none of its components came to life.
    void Discard(Scene& scene);
    void CompactComponents();
    void CallEach(void (Component::*callback)(), const char* name);
    void Broadcast(void (Component::*callback)(bool), const char* name, bool argument);

    Time time_;
    RoutineScheduler routines_{time_};
    TouchState touches_;
    KeyInput keys_;
    Vector2 screenSize_{1080, 1920};
    std::vector<std::unique_ptr<Scene>> scenes_;
    SceneLoader sceneLoader_{*this};
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::vector<Component*> components_;  // attach order; null where removed until compacted
    bool componentsRemoved_ = false;
    std::vector<ObjectRef> doomed_;
    bool inFrame_ = false;
};

template <class T>
std::vector<T*> SceneRuntime::FindAllInScenes(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* component : FindAllInScenes(T::StaticType(), includeInactive)) found.push_back(static_cast<T*>(component));
    return found;
}

}  // namespace engine
