#include "engine/scene/SceneRuntime.h"

#include <algorithm>

#include "engine/core/TypeInfo.h"
#include "engine/scene/SceneObjectCopier.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// Visits the components attached when the pass began; the list may grow meanwhile.
template <class Visit>
void VisitAttached(const std::vector<Component*>& components, Visit&& visit) {
    const size_t count = components.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* component = components[i]) visit(*component);
    }
}

}  // namespace

SceneRuntime::SceneRuntime() {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, "Persistent", true)));
    persistent_ = scenes_.back().get();
    active_ = &CreateScene("Untitled");
}

SceneRuntime::~SceneRuntime() = default;

void SceneRuntime::DestroyEverything() {
    // Loaded scenes first, then the persistent one, whose objects may serve the others to the end.
    // Indexes, not iterators: an OnDestroyed may still create a scene.
    for (size_t pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < scenes_.size(); ++i) {
            Scene& scene = *scenes_[i];
            if (scene.IsPersistent() != (pass == 1)) continue;
            while (!scene.roots_.empty()) DestroyNow(*scene.roots_.front());
        }
    }
    routines_.StopEverything();
}

// ---- scenes and objects ----

void SceneRuntime::SetActiveScene(Scene& scene) {
    if (&scene.GetRuntime() != this || scene.IsPersistent() || scene.IsUnloading()) {
        throw ArgumentError("scene '" + scene.Name() + "' cannot be the active scene");
    }
    active_ = &scene;
}

Scene& SceneRuntime::CreateScene(std::string name) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name), false)));
    return *scenes_.back();
}

Scene* SceneRuntime::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name && !scene->IsUnloading()) return scene.get();
    }
    return nullptr;
}

Scene& SceneRuntime::SceneAt(size_t index) const {
    if (index >= scenes_.size()) throw ArgumentError(Format("no scene {0}", index));
    return *scenes_[index];
}

void SceneRuntime::UnloadAtFrameEnd(Scene& scene) {
    if (scene.IsPersistent()) throw ArgumentError("the persistent scene cannot be unloaded");
    if (scene.unloading_) return;
    scene.unloading_ = true;
    for (const auto& root : scene.roots_) root->DestroyAtFrameEnd();
}

void SceneRuntime::KeepAcrossLoads(SceneObject& object) {
    SceneObject& root = object.Root();
    if (root.scene_ == persistent_) return;
    std::unique_ptr<SceneObject> moved = root.DetachFromSiblings();
    root.scene_ = persistent_;
    persistent_->roots_.push_back(std::move(moved));
}

SceneObject& SceneRuntime::CreateObject(std::string name, SceneObject* parent) {
    if (!parent) return CreateObject(std::move(name), *active_);
    if (parent->runtime_ != this) throw ArgumentError("the parent belongs to another runtime");
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    object->parent_ = parent;
    object->activeInTree_ = parent->activeInTree_;
    object->marked_ = parent->marked_;
    parent->children_.push_back(std::move(object));
    return *parent->children_.back();
}

SceneObject& SceneRuntime::CreateObject(std::string name, Scene& scene) {
    if (scene.runtime_ != this) throw ArgumentError("scene '" + scene.Name() + "' belongs to another runtime");
    auto object = std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
    object->scene_ = &scene;
    scene.roots_.push_back(std::move(object));
    return *scene.roots_.back();
}

SceneObject& SceneRuntime::Copy(const SceneObject& original, SceneObject* parent) {
    return SceneObjectCopier(*this).Copy(original, parent);
}

bool SceneRuntime::Matches(const Component* component, const TypeInfo& type, bool includeInactive) {
    return component && SceneObject::Findable(*component, type) && (includeInactive || component->Owner().ActiveInTree());
}

Component* SceneRuntime::FindInScenes(const TypeInfo& type, bool includeInactive) const {
    for (Component* component : components_) {
        if (Matches(component, type, includeInactive)) return component;
    }
    return nullptr;
}

std::vector<Component*> SceneRuntime::FindAllInScenes(const TypeInfo& type, bool includeInactive) const {
    std::vector<Component*> found;
    for (Component* component : components_) {
        if (Matches(component, type, includeInactive)) found.push_back(component);
    }
    return found;
}

// ---- the passes of the frame loop ----

void SceneRuntime::StartComponents() {
    // Re-reads the size: components attached by an OnStarted start in this stage too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i];
        if (component && component->CanRun() && !component->started_) {
            component->started_ = true;
            component->Call(&Component::OnStarted, "OnStarted");
        }
    }
}

void SceneRuntime::CallEach(void (Component::*callback)(), const char* name) {
    VisitAttached(components_, [&](Component& component) {
        if (component.CanFrame()) component.Call(callback, name);
    });
}

void SceneRuntime::Broadcast(void (Component::*callback)(bool), const char* name, bool argument) {
    VisitAttached(components_, [&](Component& component) {
        if (component.CanRun()) component.Call(callback, name, argument);
    });
}

void SceneRuntime::CallOnQuit() {
    VisitAttached(components_, [](Component& component) {
        if (component.CanRun()) component.Call(&Component::OnQuit, "OnQuit");
    });
}

// ---- registration and destruction ----

void SceneRuntime::Register(Component& component) {
    component.slot_ = components_.size();
    components_.push_back(&component);
}

void SceneRuntime::Unregister(Component& component) {
    components_[component.slot_] = nullptr;
    componentsRemoved_ = true;
}

void SceneRuntime::QueueDestruction(const Object& object) { doomed_.emplace_back(&object); }

void SceneRuntime::ProcessDestructions() {
    // Grows while it runs: OnDestroyed may mark more.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        Object* object = doomed_[i].Get();
        if (auto* sceneObject = ObjectCast<SceneObject>(object)) {
            DestroyNow(*sceneObject);
        } else if (auto* component = ObjectCast<Component>(object)) {
            DestroyNow(*component);
        }
    }
    doomed_.clear();
    RemoveUnloadedScenes();
    CompactComponents();
}

void SceneRuntime::DestroyNow(SceneObject& object) {
    // Callbacks may attach components or children to the doomed tree; they are torn down too.
    std::vector<Component*> round;
    for (;;) {
        round.clear();
        std::vector<Component*> all;
        object.CollectComponents(all);
        for (Component* component : all) {
            if (!component->tornDown_) round.push_back(component);
        }
        if (round.empty()) break;
        for (Component* component : round) component->TearDownDisable();
        for (Component* component : round) component->TearDownDestroy();
    }
    std::vector<Component*> all;
    object.CollectComponents(all);
    for (Component* component : all) Unregister(*component);
    object.DetachFromSiblings().reset();
}

void SceneRuntime::DestroyNow(Component& component) {
    component.TearDownDisable();
    component.TearDownDestroy();
    Unregister(component);
    auto& owned = component.owner_->components_;
    const auto where = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (where != owned.end()) owned.erase(where);
}

void SceneRuntime::RemoveUnloadedScenes() {
    for (size_t i = 0; i < scenes_.size();) {
        Scene& scene = *scenes_[i];
        if (!scene.unloading_) {
            ++i;
            continue;
        }
        while (!scene.roots_.empty()) DestroyNow(*scene.roots_.front());
        scenes_.erase(scenes_.begin() + static_cast<std::ptrdiff_t>(i));
        if (active_ == &scene) active_ = nullptr;
    }
    if (active_) return;
    for (const auto& scene : scenes_) {
        if (!scene->IsPersistent()) {
            active_ = scene.get();
            return;
        }
    }
    active_ = &CreateScene("Untitled");
}

void SceneRuntime::Discard(Scene& scene) {
    while (!scene.roots_.empty()) DestroyNow(*scene.roots_.front());
    std::erase_if(scenes_, [&scene](const auto& owned) { return owned.get() == &scene; });
    if (!inFrame_) CompactComponents();
}

void SceneRuntime::CompactComponents() {
    if (!componentsRemoved_) return;
    size_t kept = 0;
    for (Component* component : components_) {
        if (!component) continue;
        component->slot_ = kept;
        components_[kept++] = component;
    }
    components_.resize(kept);
    componentsRemoved_ = false;
}

}  // namespace engine
