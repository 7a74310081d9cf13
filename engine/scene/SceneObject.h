#pragma once
// SceneObject: a node of the scene tree. It has a name, an active flag of its own and one in the
// tree (active only when it and all its ancestors are), a parent, ordered children and components.
// Objects are made by the SceneRuntime (CreateObject, Copy) or by CreateChild, and owned by their
// parent, or by their scene when they are a root. They are removed with DestroyAtFrameEnd: at the
// end of the frame, with their components' OnDisabled and OnDestroyed, children included.
//
// The Find family looks for a component by type: on this object (Find, FindAll), on it and its
// ancestors (FindUp), on it and its descendants in tree order (FindDown, FindAllDown). Objects
// inactive in the tree are skipped unless includeInactive; components marked for destruction are
// never found.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneRuntime;
class Scene;

class SceneObject final : public Object {
    ENGINE_OBJECT(SceneObject, Object)
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    SceneRuntime& GetRuntime() const { return *runtime_; }
    // The scene of its root.
    Scene& GetScene() const;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInTree() const { return activeInTree_; }
    // Runs the callbacks of every component whose state changes, in tree order.
    void SetActiveSelf(bool active);

    SceneObject* Parent() const { return parent_; }
    SceneObject& Root();
    size_t ChildCount() const { return children_.size(); }
    SceneObject& ChildAt(size_t index) const;
    SceneObject& CreateChild(std::string name);
    // Makes it the last child of parent, or a root of its scene for nullptr. ArgumentError when
    // parent is the object itself, one of its descendants, or belongs to another runtime.
    void ChangeParent(SceneObject* parent);
    bool IsAncestorOf(const SceneObject& other) const;
    // Place among its siblings (or among its scene's roots).
    size_t IndexInParent() const;
    // Moves it among its siblings; an index past the end makes it the last.
    void MoveToIndex(size_t index);

    template <class T>
    T& Attach() {
        static_assert(std::is_base_of_v<Component, T>, "only components can be attached");
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T())));
    }
    // ArgumentError when no registered, creatable component class has the name.
    Component& Attach(std::string_view typeName);
    Component& Attach(std::unique_ptr<Component> component);
    size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(size_t index) const;

    Component* Find(const TypeInfo& type) const;
    Component* FindUp(const TypeInfo& type, bool includeInactive = false) const;
    Component* FindDown(const TypeInfo& type, bool includeInactive = false) const;
    void FindAllDown(const TypeInfo& type, bool includeInactive, std::vector<Component*>& found) const;
    template <class T>
    T* Find() const { return static_cast<T*>(Find(T::StaticType())); }
    template <class T>
    std::vector<T*> FindAll() const;
    template <class T>
    T* FindUp(bool includeInactive = false) const { return static_cast<T*>(FindUp(T::StaticType(), includeInactive)); }
    template <class T>
    T* FindDown(bool includeInactive = false) const { return static_cast<T*>(FindDown(T::StaticType(), includeInactive)); }
    template <class T>
    std::vector<T*> FindAllDown(bool includeInactive = false) const;

    void DestroyAtFrameEnd();
    bool IsMarkedForDestruction() const { return marked_; }

    std::string DebugName() const override;

private:
    friend class SceneRuntime;
    friend class Component;
    SceneObject(SceneRuntime& runtime, std::string name);
    static void Describe(TypeBuilder<SceneObject>& t);

    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> DetachFromSiblings();
    // Recomputes ActiveInTree below the parent and refreshes the components of changed objects.
    void UpdateActivation();
    void PropagateActive(bool parentActive, std::vector<SceneObject*>& changed);
    void MarkForDestruction();
    void CollectComponents(std::vector<Component*>& all) const;
    static bool Findable(const Component& component, const TypeInfo& type);

    SceneRuntime* runtime_;
    Scene* scene_ = nullptr;  // roots only
    SceneObject* parent_ = nullptr;
    std::string name_;
    bool activeSelf_ = true;
    bool activeInTree_ = true;
    bool marked_ = false;
    // Last, so they are destroyed first, while the rest of the object is intact.
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

template <class T>
std::vector<T*> SceneObject::FindAll() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (Findable(*component, T::StaticType())) found.push_back(static_cast<T*>(component.get()));
    }
    return found;
}

template <class T>
std::vector<T*> SceneObject::FindAllDown(bool includeInactive) const {
    std::vector<Component*> untyped;
    FindAllDown(T::StaticType(), includeInactive, untyped);
    std::vector<T*> found;
    found.reserve(untyped.size());
    for (Component* component : untyped) found.push_back(static_cast<T*>(component));
    return found;
}

}  // namespace engine
