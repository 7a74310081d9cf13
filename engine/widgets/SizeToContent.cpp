/*
 * Registers the two fit modes and marks the layout dirty when the component comes into or goes out
 * of effect, since no setter runs then.
 */
#include "engine/widgets/SizeToContent.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(SizeToContent)

void SizeToContent::Describe(TypeBuilder<SizeToContent>& t) {
    t.Property("widthFit", &SizeToContent::WidthFit, &SizeToContent::SetWidthFit);
    t.Property("heightFit", &SizeToContent::HeightFit, &SizeToContent::SetHeightFit);
}

void SizeToContent::OnEnabled() { WidgetRect::MarkLayoutDirty(*this); }

void SizeToContent::OnDisabled() { WidgetRect::MarkLayoutDirty(*this); }

}  // namespace engine
