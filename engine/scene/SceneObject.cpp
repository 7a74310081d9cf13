#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Scene.h"
#include "engine/text/Format.h"

namespace engine {

ENGINE_REGISTER(SceneObject)

void SceneObject::Describe(TypeBuilder<SceneObject>& t) {
    t.Property("name", &SceneObject::Name, &SceneObject::SetName);
    t.Property("active", &SceneObject::ActiveSelf, &SceneObject::SetActiveSelf);
}

SceneObject::SceneObject(SceneRuntime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    children_.clear();
    components_.clear();
}

Scene& SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return *root->scene_;
}

void SceneObject::SetActiveSelf(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActivation();
}

SceneObject& SceneObject::Root() {
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return *root;
}

SceneObject& SceneObject::ChildAt(size_t index) const {
    if (index >= children_.size()) throw ArgumentError(Format("{0} has no child {1}", DebugName(), index));
    return *children_[index];
}

SceneObject& SceneObject::CreateChild(std::string name) { return runtime_->CreateObject(std::move(name), this); }

bool SceneObject::IsAncestorOf(const SceneObject& other) const {
    for (const SceneObject* up = other.parent_; up; up = up->parent_) {
        if (up == this) return true;
    }
    return false;
}

void SceneObject::ChangeParent(SceneObject* parent) {
    if (parent == this || (parent && IsAncestorOf(*parent))) {
        throw ArgumentError(DebugName() + " cannot be placed under itself or its own descendant");
    }
    if (parent && parent->runtime_ != runtime_) throw ArgumentError(DebugName() + " cannot join another runtime's tree");
    Scene& scene = GetScene();
    std::unique_ptr<SceneObject> self = DetachFromSiblings();
    parent_ = parent;
    if (parent) {
        scene_ = nullptr;
        parent->children_.push_back(std::move(self));
    } else {
        scene_ = &scene;
        scene.roots_.push_back(std::move(self));
    }
    UpdateActivation();
}

size_t SceneObject::IndexInParent() const {
    const auto& siblings = Siblings();
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return siblings.size();
}

void SceneObject::MoveToIndex(size_t index) {
    auto& siblings = Siblings();
    const size_t from = IndexInParent();
    const size_t to = std::min(index, siblings.size() - 1);
    if (from < to) {
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else if (to < from) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

Component& SceneObject::Attach(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type || !type->IsA(Component::StaticType()) || !type->CanCreate()) {
        throw ArgumentError("no component type '" + std::string(typeName) + "' can be created");
    }
    std::unique_ptr<Object> made = type->Create();
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!component) throw ArgumentNullError("SceneObject::Attach: component is null");
    if (component->owner_) throw ArgumentError(component->DebugName() + " is attached already");
    Component& attached = *component;
    attached.owner_ = this;
    components_.push_back(std::move(component));
    runtime_->Register(attached);
    if (marked_) attached.markedForDestruction_ = true;
    attached.Refresh();
    return attached;
}

Component& SceneObject::ComponentAt(size_t index) const {
    if (index >= components_.size()) throw ArgumentError(Format("{0} has no component {1}", DebugName(), index));
    return *components_[index];
}

bool SceneObject::Findable(const Component& component, const TypeInfo& type) {
    return !component.markedForDestruction_ && !component.tornDown_ && component.IsA(type);
}

Component* SceneObject::Find(const TypeInfo& type) const {
    for (const auto& component : components_) {
        if (Findable(*component, type)) return component.get();
    }
    return nullptr;
}

Component* SceneObject::FindUp(const TypeInfo& type, bool includeInactive) const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (!includeInactive && !object->activeInTree_) continue;
        if (Component* found = object->Find(type)) return found;
    }
    return nullptr;
}

Component* SceneObject::FindDown(const TypeInfo& type, bool includeInactive) const {
    if (!includeInactive && !activeInTree_) return nullptr;
    if (Component* found = Find(type)) return found;
    for (const auto& child : children_) {
        if (Component* found = child->FindDown(type, includeInactive)) return found;
    }
    return nullptr;
}

void SceneObject::FindAllDown(const TypeInfo& type, bool includeInactive, std::vector<Component*>& found) const {
    if (!includeInactive && !activeInTree_) return;
    for (const auto& component : components_) {
        if (Findable(*component, type)) found.push_back(component.get());
    }
    for (const auto& child : children_) child->FindAllDown(type, includeInactive, found);
}

void SceneObject::DestroyAtFrameEnd() {
    if (marked_) return;
    MarkForDestruction();
    runtime_->QueueDestruction(*this);
}

std::string SceneObject::DebugName() const { return "SceneObject '" + name_ + "'"; }

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromSiblings() {
    auto& siblings = Siblings();
    const auto where = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*where);
    siblings.erase(where);
    return self;
}

void SceneObject::UpdateActivation() {
    std::vector<SceneObject*> changed;
    PropagateActive(parent_ ? parent_->activeInTree_ : true, changed);
    // Objects are only deleted at the end of the frame, so these pointers outlive the callbacks.
    for (SceneObject* object : changed) {
        for (size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->Refresh();
    }
}

void SceneObject::PropagateActive(bool parentActive, std::vector<SceneObject*>& changed) {
    const bool active = parentActive && activeSelf_;
    if (active != activeInTree_) {
        activeInTree_ = active;
        changed.push_back(this);
    }
    for (const auto& child : children_) child->PropagateActive(active, changed);
}

void SceneObject::MarkForDestruction() {
    marked_ = true;
    for (const auto& component : components_) {
        component->markedForDestruction_ = true;
        component->StopAllRoutines();
    }
    for (const auto& child : children_) child->MarkForDestruction();
}

void SceneObject::CollectComponents(std::vector<Component*>& all) const {
    for (const auto& component : components_) all.push_back(component.get());
    for (const auto& child : children_) child->CollectComponents(all);
}

}  // namespace engine
