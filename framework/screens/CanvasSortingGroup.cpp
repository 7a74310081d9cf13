/*
 * Collects a screen's drawing targets once, in OnCreated, and lets ApplySortingOrder push one
 * order number to them as often as needed. Objects added below the owner afterwards are not in the
 * lists and keep their own order. Each reference is tested before use, as a target may be gone by
 * then.
 */
#include "framework/screens/CanvasSortingGroup.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/screens/SortingModifierHook.h"

namespace Vantor {

ENGINE_REGISTER(CanvasSortingGroup)

void CanvasSortingGroup::Describe(engine::TypeBuilder<CanvasSortingGroup>& t) {
    t.Field("applyToRenderers", &CanvasSortingGroup::applyToRenderers);
    t.Property("currentSortingOrder", &CanvasSortingGroup::CurrentSortingOrder);
}

void CanvasSortingGroup::OnCreated() {
    // The flag is read here and again in ApplySortingOrder: turned on after creation, it finds an
    // empty renderer list and changes nothing.
    if (applyToRenderers) {
        for (engine::RenderOrder* renderer : Owner().FindAllDown<engine::RenderOrder>(true)) renderers_.emplace_back(renderer);
    }
    if (const engine::TypeInfo* modifierType = SortingModifierHook::Current().ModifierType()) {
        std::vector<engine::Component*> found;
        Owner().FindAllDown(*modifierType, true, found);
        modifiers_.assign(found.begin(), found.end());
    }
    canvas_ = Owner().Find<engine::WidgetLayer>();
}

void CanvasSortingGroup::ApplySortingOrder(int32_t newValue) {
    currentSortingOrder_ = newValue;
    if (applyToRenderers) {
        for (const engine::Ref<engine::RenderOrder>& renderer : renderers_) {
            if (renderer) renderer->SetOrder(newValue);
        }
    }
    if (engine::WidgetLayer* canvas = canvas_.Get()) canvas->SetDrawOrder(newValue);
    SortingModifierHook& hook = SortingModifierHook::Current();
    for (const engine::Ref<engine::Component>& modifier : modifiers_) {
        if (modifier) hook.ApplySortingOrder(*modifier, newValue);
    }
}

}  // namespace Vantor
