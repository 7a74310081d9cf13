/*
 * Ties the hints' scene fields to setters that go through ChangeLayoutField, and marks the layout
 * dirty when the component comes into or goes out of effect.
 */
#include "engine/widgets/LayoutHints.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(LayoutHints)

void LayoutHints::Describe(TypeBuilder<LayoutHints>& t) {
    t.Property("minWidth", &LayoutHints::MinWidth, &LayoutHints::SetMinWidth);
    t.Property("minHeight", &LayoutHints::MinHeight, &LayoutHints::SetMinHeight);
    t.Property("preferredWidth", &LayoutHints::PreferredWidth, &LayoutHints::SetPreferredWidth);
    t.Property("preferredHeight", &LayoutHints::PreferredHeight, &LayoutHints::SetPreferredHeight);
    t.Property("flexibleWidth", &LayoutHints::FlexibleWidth, &LayoutHints::SetFlexibleWidth);
    t.Property("flexibleHeight", &LayoutHints::FlexibleHeight, &LayoutHints::SetFlexibleHeight);
    t.Property("ignoreLayout", &LayoutHints::IgnoreLayout, &LayoutHints::SetIgnoreLayout);
}

// No field changes when the component is switched on or off, so no setter runs to ask for a new
// layout; these two calls do it.
void LayoutHints::OnEnabled() { WidgetRect::MarkLayoutDirty(*this); }

void LayoutHints::OnDisabled() { WidgetRect::MarkLayoutDirty(*this); }

}  // namespace engine
