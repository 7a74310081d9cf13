#pragma once
// Runtime: one engine instance. It owns the scenes and their objects, the clock, the routines and
// the random source, and runs the frame loop. Tests make their own; a driver makes one for the
// process. Game code that needs process-wide access uses Runtime::Current(): the most recently
// constructed runtime that still lives.
//
// One frame (RunFrame), in this order:
//   1. the clock begins the frame with the real seconds given;
//   2. main-thread work: MainThreadQueue::Instance().Drain() (web answers and other results posted
//      from worker threads, so they are seen before any component's per-frame callback);
//   3. scenes: background loads move on (SceneLoader), a load allowed to activate comes to life;
//   4. input: the InputStage event, which the driver or a test fills;
//   5. OnStarted of every component in effect that has not started, in attach order (those
//      attached by an OnStarted start in the same stage);
//   6. OnFrame of every started component in effect, in attach order;
//   7. routines waiting on the next frame, delays, conditions and operations;
//   8. OnLateFrame, as 6;
//   9. routines waiting on the end of the frame;
//  10. deferred destructions (OnDisabled, then OnDestroyed, then removal), then scene unloads;
//  11. on a quit request, OnQuit of every component in effect; RunFrame returns false from then on.
// A pass over the components (6, 8, focus, pause, quit) calls those that were attached when it
// began and are still in effect when their turn comes.
//
// Objects made during a callback: OnCreated and OnEnabled of their components run at once,
// nested in the callback that attached them. So when A's OnCreated makes B, the order is:
// A.OnCreated begins, B.OnCreated, B.OnEnabled, A.OnCreated ends, A.OnEnabled. OnStarted and the
// frame callbacks follow attach order: A, then B. Made during OnFrame, B starts next frame.
// Copy builds the whole copy first and then brings it to life in tree order, each component's
// OnCreated followed by its OnEnabled.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

class Runtime {
public:
    explicit Runtime(uint64_t randomSeed = Random::SeedFromDevice());
    // Tears every object down (OnDisabled, OnDestroyed), persistent ones last.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    Random& GetRandom() { return random_; }
    RoutineScheduler& Routines() { return routines_; }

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

    // The loop.
    Event<>& InputStage() { return input_; }
    // Runs one frame that took realDelta seconds. Returns false once the runtime has quit.
    // InvalidOperationError when called from inside a frame.
    bool RunFrame(double realDelta);
    // Quits at the end of the current frame, or at once between frames.
    void RequestQuit();
    bool HasQuit() const { return quit_; }
    bool IsInFrame() const { return inFrame_; }

    // From the driver: the application gained or lost focus, paused or resumed. Components in
    // effect hear of each change once.
    void SetFocused(bool focused);
    bool IsFocused() const { return focused_; }
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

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
    void ProcessDestructions();
    void RemoveUnloadedScenes();
    // Removes a scene at once, for a load that failed half-way: none of its components came to life.
    void Discard(Scene& scene);
    void CompactComponents();
    void StartComponents();
    void CallEach(void (Component::*callback)(), const char* name);
    void Broadcast(void (Component::*callback)(bool), const char* name, bool argument);
    void Quit();

    Time time_;
    Random random_;
    RoutineScheduler routines_;
    Event<> input_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    SceneLoader sceneLoader_{*this};
    Scene* active_ = nullptr;
    Scene* persistent_ = nullptr;
    std::vector<Component*> components_;  // attach order; null where removed until compacted
    bool componentsRemoved_ = false;
    std::vector<ObjectRef> doomed_;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quit_ = false;
    bool focused_ = true;
    bool paused_ = false;
};

template <class T>
std::vector<T*> Runtime::FindAllInScenes(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* component : FindAllInScenes(T::StaticType(), includeInactive)) found.push_back(static_cast<T*>(component));
    return found;
}

}  // namespace engine
