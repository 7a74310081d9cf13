#pragma once
// CanvasSortingGroup: gives a screen one drawing order: ApplySortingOrder sets it on the widget
// layer of its own object, on the renderers (RenderOrder) of the object and everything below it
// when applyToRenderers is set, and hands it to every sorting modifier below it
// (SortingModifierHook). The renderers and modifiers are those there when the group wakes,
// inactive ones included. Scene field: applyToRenderers (default true). The screen manager calls
// it as it orders its panels.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/RenderOrder.h"
#include "engine/widgets/WidgetLayer.h"

namespace Vantor {

class CanvasSortingGroup : public engine::Component {
    ENGINE_OBJECT(CanvasSortingGroup, engine::Component)
public:
    bool applyToRenderers = true;

    void ApplySortingOrder(int32_t newValue);
    int32_t CurrentSortingOrder() const { return currentSortingOrder_; }

protected:
    void OnCreated() override;

private:
    static void Describe(engine::TypeBuilder<CanvasSortingGroup>& t);

    int32_t currentSortingOrder_ = 0;
    std::vector<engine::Ref<engine::RenderOrder>> renderers_;
    std::vector<engine::Ref<engine::Component>> modifiers_;
    engine::Ref<engine::WidgetLayer> canvas_;
};

}  // namespace Vantor
