/*
 * Describes the group's two settings by name and keeps alpha in range.
 */
#include "engine/widgets/WidgetGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(WidgetGroup)

void WidgetGroup::Describe(TypeBuilder<WidgetGroup>& t) {
    t.Property("alpha", &WidgetGroup::Alpha, &WidgetGroup::SetAlpha);
    t.Property("takesTouches", &WidgetGroup::TakesTouches, &WidgetGroup::SetTakesTouches);
}

// NaN is caught first because clamp would let it through; it becomes 0.
void WidgetGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace engine
