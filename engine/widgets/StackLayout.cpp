/*
 * Registers the stack layout and ties its six settings to property names. Each goes through its
 * getter and setter, so a value set by name reaches ChangeLayoutField, which marks the object's
 * layout only when the value differs.
 */
#include "engine/widgets/StackLayout.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(StackLayout)

void StackLayout::Describe(TypeBuilder<StackLayout>& t) {
    t.Property("orientation", &StackLayout::GetOrientation, &StackLayout::SetOrientation);
    t.Property("spacing", &StackLayout::Spacing, &StackLayout::SetSpacing);
    t.Property("sizeChildWidth", &StackLayout::SizeChildWidth, &StackLayout::SetSizeChildWidth);
    t.Property("sizeChildHeight", &StackLayout::SizeChildHeight, &StackLayout::SetSizeChildHeight);
    t.Property("expandChildWidth", &StackLayout::ExpandChildWidth, &StackLayout::SetExpandChildWidth);
    t.Property("expandChildHeight", &StackLayout::ExpandChildHeight, &StackLayout::SetExpandChildHeight);
}

}  // namespace engine
