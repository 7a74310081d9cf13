#pragma once
// BindingUtility: what binder components use to reach their data context, and to show and hide
// objects the way bound views are shown and hidden.
//
//   dataContext_ = BindingUtility::AddBinding(&binding_, Owner());   // on the first frame
//   BindingUtility::RemoveBinding(&binding_, dataContext_);          // when destroyed
//
// Components marked for destruction are not found.

#include <span>

#include "engine/scene/SceneObject.h"
#include "framework/binding/IBinding.h"
#include "framework/binding/IDataContext.h"

namespace Vantor {

class BindingUtility {
public:
    // The first IDataContext on object or its ancestors, nearest first; nullptr when none.
    static IDataContext* FindDataContext(const engine::SceneObject& object);
    // The IDataContext on object itself, or nullptr.
    static IDataContext* FindOwnDataContext(const engine::SceneObject& object);

    // Adds to the nearest data context and returns it, for the later removal; without one, logs
    // "Failed to find DataContext" and returns nullptr.
    static IDataContext* AddBinding(IBinding* binding, const engine::SceneObject& object);
    static IDataContext* AddBinding(std::span<IBinding* const> bindings, const engine::SceneObject& object);
    // Nothing when dataContext is nullptr.
    static void RemoveBinding(IBinding* binding, IDataContext* dataContext);
    static void RemoveBinding(std::span<IBinding* const> bindings, IDataContext* dataContext);

    // Through the object's IParticleSwitch when it has one; otherwise sets its active flag, and
    // only when the flag differs.
    static void SetObjectActive(engine::SceneObject& object, bool value);

private:
    template <class Bindings>
    static IDataContext* AddToNearest(Bindings bindings, const engine::SceneObject& object);
};

}  // namespace Vantor
