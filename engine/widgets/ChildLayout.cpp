#include "engine/widgets/ChildLayout.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(ChildLayout)

void ChildLayout::Describe(TypeBuilder<ChildLayout>& t) {
    t.Property("paddingLeft", &ChildLayout::PaddingLeft, &ChildLayout::SetPaddingLeft);
    t.Property("paddingRight", &ChildLayout::PaddingRight, &ChildLayout::SetPaddingRight);
    t.Property("paddingTop", &ChildLayout::PaddingTop, &ChildLayout::SetPaddingTop);
    t.Property("paddingBottom", &ChildLayout::PaddingBottom, &ChildLayout::SetPaddingBottom);
    t.Property("childAlignment", &ChildLayout::ChildAlignment, &ChildLayout::SetChildAlignment);
}

void ChildLayout::OnEnabled() { WidgetRect::MarkLayoutDirty(*this); }

void ChildLayout::OnDisabled() { WidgetRect::MarkLayoutDirty(*this); }

}  // namespace engine
