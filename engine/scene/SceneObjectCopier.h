#pragma once
// Copies a tree of scene objects with their components, for SceneRuntime::Copy. The copy is built
// inactive, its components' writable properties are copied through the property tables, object
// references into the original tree (in fields and in lists) are pointed at their copies, the
// records a component owns (OwnedRecords.h) are copied field by field, and only then is the copy
// activated, so its components come to life with their fields set.

#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Collection;
class Component;
class Object;
class PropertyInfo;
class Value;
class SceneRuntime;
class SceneObject;

class SceneObjectCopier {
public:
    explicit SceneObjectCopier(SceneRuntime& runtime) : runtime_(runtime) {}

    SceneObject& Copy(const SceneObject& original, SceneObject* parent);

private:
    void CopyTree(const SceneObject& from, SceneObject& to);
    // The properties of a component or of a record it owns.
    void CopyProperties(const Object& from, Object& to) const;
    void CopyProperty(const PropertyInfo& property, const Object& from, Object& to) const;
    void CopyList(const Collection& from, Collection& to) const;
    // The copy of an object of the original tree, else the value as it is.
    Value InCopy(Value value) const;

    SceneRuntime& runtime_;
    std::unordered_map<const Object*, Object*> copies_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace engine
