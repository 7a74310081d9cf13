#include "framework/binding/BindingUtility.h"

#include "engine/log/Log.h"
#include "framework/binding/IParticleSwitch.h"

namespace Vantor {
namespace {

template <class Interface>
Interface* FindOn(const engine::SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        engine::Component& component = object.ComponentAt(i);
        if (component.IsMarkedForDestruction()) continue;
        if (auto* found = dynamic_cast<Interface*>(&component)) return found;
    }
    return nullptr;
}

}  // namespace

IDataContext* BindingUtility::FindDataContext(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at; at = at->Parent()) {
        if (IDataContext* found = FindOn<IDataContext>(*at)) return found;
    }
    return nullptr;
}

IDataContext* BindingUtility::FindOwnDataContext(const engine::SceneObject& object) {
    return FindOn<IDataContext>(object);
}

template <class Bindings>
IDataContext* BindingUtility::AddToNearest(Bindings bindings, const engine::SceneObject& object) {
    IDataContext* const dataContext = FindDataContext(object);
    if (!dataContext) {
        engine::Log::Error("Failed to find DataContext");
        return nullptr;
    }
    dataContext->AddBinding(bindings);
    return dataContext;
}

IDataContext* BindingUtility::AddBinding(IBinding* binding, const engine::SceneObject& object) {
    return AddToNearest(binding, object);
}

IDataContext* BindingUtility::AddBinding(std::span<IBinding* const> bindings, const engine::SceneObject& object) {
    return AddToNearest(bindings, object);
}

void BindingUtility::RemoveBinding(IBinding* binding, IDataContext* dataContext) {
    if (dataContext) dataContext->RemoveBinding(binding);
}

void BindingUtility::RemoveBinding(std::span<IBinding* const> bindings, IDataContext* dataContext) {
    if (dataContext) dataContext->RemoveBinding(bindings);
}

void BindingUtility::SetObjectActive(engine::SceneObject& object, bool value) {
    if (IParticleSwitch* particles = FindOn<IParticleSwitch>(object)) {
        particles->SetParticleActive(value);
    } else if (object.ActiveSelf() != value) {
        object.SetActiveSelf(value);
    }
}

}  // namespace Vantor
