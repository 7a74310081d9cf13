#include "engine/scene/SceneObjectCopier.h"

#include <exception>

#include "engine/core/List.h"
#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/OwnedRecords.h"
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

void SceneObjectCopier::CopyProperties(const Object& from, Object& to) const {
    from.GetType().ForEachProperty([&](const PropertyInfo& property) {
        try {
            CopyProperty(property, from, to);
        } catch (const std::exception& error) {
            Log::Error("Copy of " + from.DebugName() + " could not copy '" + property.Name() + "': " + error.what());
        }
    });
}

void SceneObjectCopier::CopyProperty(const PropertyInfo& property, const Object& from, Object& to) const {
    if (OwnedRecords::IsHeldRecord(property)) {
        const Object* record = property.Get(from).As<Object*>();
        if (!record) return;
        Object* copy = property.Get(to).As<Object*>();
        if (!copy && property.CanCreate()) copy = property.Create(to).As<Object*>();
        if (copy) CopyProperties(*record, *copy);
        return;
    }
    if (!property.IsWritable()) return;
    const Value value = property.Get(from);
    // A List of references or records, item by item; other collections copy themselves.
    const auto* ref = value.GetIf<CollectionRef>();
    const ListBase* list = ref ? ObjectCast<ListBase>(ref->Get()) : nullptr;
    if (list && list->ItemType().kind == ValueKind::Object) {
        if (ListBase* copy = property.Get(to).As<ListBase*>()) {
            CopyList(*list, *copy);
            return;
        }
    }
    property.Set(to, InCopy(value));
}

void SceneObjectCopier::CopyList(const Collection& from, Collection& to) const {
    to.Clear();
    const bool records = OwnedRecords::HoldsRecords(from.ItemType());
    for (size_t i = 0; i < from.Count(); ++i) {
        const Value item = from.At(i);
        if (!records) {
            to.AddItem(InCopy(item));
            continue;
        }
        Object* copy = to.AddNewItem(Value()).As<Object*>();
        if (const Object* record = item.As<Object*>(); record && copy) CopyProperties(*record, *copy);
    }
}

Value SceneObjectCopier::InCopy(Value value) const {
    if (const auto* ref = value.GetIf<ObjectRef>()) {
        const auto copy = copies_.find(ref->Get());
        if (copy != copies_.end()) return Value(copy->second);
    }
    return value;
}

}  // namespace engine
