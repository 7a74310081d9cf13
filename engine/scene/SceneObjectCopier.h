#pragma once
// Copies a tree of scene objects with their components, for SceneRuntime::Copy. The copy is built
// inactive, its components' writable properties are copied through the property tables, object
// references into the original tree are pointed at their copies, and only then is the copy
// activated, so its components come to life with their fields set.

#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Object;
class SceneRuntime;
class SceneObject;

class SceneObjectCopier {
public:
    explicit SceneObjectCopier(SceneRuntime& runtime) : runtime_(runtime) {}

    SceneObject& Copy(const SceneObject& original, SceneObject* parent);

private:
    void CopyTree(const SceneObject& from, SceneObject& to);
    void CopyProperties(const Component& from, Component& to) const;

    SceneRuntime& runtime_;
    std::unordered_map<const Object*, Object*> copies_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace engine
