#pragma once
// SortingModifierHook: the sorting-group modifiers of the widgets above the framework, as a
// CanvasSortingGroup reaches them: it collects the components of ModifierType below it and hands
// each the base order it applies. The modifier class installs the hook (Hook.h); until then there
// is no modifier class, so nothing is collected and nothing applied.

#include <cstdint>

#include "engine/core/TypeInfo.h"
#include "engine/scene/Component.h"
#include "framework/utility/Hook.h"

namespace Vantor {

class SortingModifierHook : public Hook<SortingModifierHook> {
public:
    virtual ~SortingModifierHook() = default;

    // The class of the modifier components, or nullptr for none.
    virtual const engine::TypeInfo* ModifierType() const { return nullptr; }
    // Applies the order to a component of ModifierType, from its base value.
    virtual void ApplySortingOrder(engine::Component& /*modifier*/, int32_t /*baseValue*/) {}
};

}  // namespace Vantor
