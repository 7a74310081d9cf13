/*
 * Marks the layout of the object's WidgetRect when the visual is enabled or disabled; changing its
 * colour or takesTouches marks nothing.
 */
#include "engine/widgets/Visual.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(Visual)

void Visual::Describe(TypeBuilder<Visual>& t) {
    t.Property("colour", &Visual::GetColour, &Visual::SetColour);
    t.Property("takesTouches", &Visual::TakesTouches, &Visual::SetTakesTouches);
}

void Visual::OnEnabled() { WidgetRect::MarkLayoutDirty(*this); }

void Visual::OnDisabled() { WidgetRect::MarkLayoutDirty(*this); }

}  // namespace engine
