#include "engine/scene/SceneObjectCopier.h"

#include <exception>

#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

SceneObject& SceneObjectCopier::Copy(const SceneObject& original, SceneObject* parent) {
    // Built as a root and moved at the end, so a parent inside the original is no trouble.
    SceneObject& copy = runtime_.CreateObject(original.Name(), runtime_.ActiveScene());
    copy.SetActiveSelf(false);
    CopyTree(original, copy);
    for (const auto& [from, to] : components_) CopyProperties(*from, *to);
    if (parent) copy.ChangeParent(parent);
    copy.SetActiveSelf(original.ActiveSelf());
    return copy;
}

void SceneObjectCopier::CopyTree(const SceneObject& from, SceneObject& to) {
    copies_[&from] = &to;
    for (size_t i = 0; i < from.ComponentCount(); ++i) {
        const Component& component = from.ComponentAt(i);
        std::unique_ptr<Object> made = component.GetType().Create();
        if (!made) {
            Log::Error("Copy of " + from.DebugName() + " leaves out " + component.GetType().Name() +
                       ", which cannot be created by type");
            continue;
        }
        Component& attached = to.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        copies_[&component] = &attached;
        components_.emplace_back(&component, &attached);
    }
    for (size_t i = 0; i < from.ChildCount(); ++i) {
        const SceneObject& child = from.ChildAt(i);
        SceneObject& childCopy = to.CreateChild(child.Name());
        childCopy.SetActiveSelf(child.ActiveSelf());
        CopyTree(child, childCopy);
    }
}

void SceneObjectCopier::CopyProperties(const Component& from, Component& to) const {
    from.GetType().ForEachProperty([&](const PropertyInfo& property) {
        if (!property.IsWritable()) return;
        try {
            Value value = property.Get(from);
            if (const auto* ref = value.GetIf<ObjectRef>()) {
                const auto copy = copies_.find(ref->Get());
                if (copy != copies_.end()) value = Value(copy->second);
            }
            property.Set(to, value);
        } catch (const std::exception& error) {
            Log::Error("Copy of " + from.DebugName() + " could not copy '" + property.Name() + "': " + error.what());
        }
    });
}

}  // namespace engine
