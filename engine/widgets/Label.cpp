/*
 * Names the label's scene fields and pairs each with its getter and setter, so a value set by name
 * takes the same path as one set from code.
 */
#include "engine/widgets/Label.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(Label)

void Label::Describe(TypeBuilder<Label>& t) {
    t.Property("text", &Label::Text, &Label::SetText);
    t.Property("font", &Label::Font, &Label::SetFont);
    t.Property("fontSize", &Label::FontSize, &Label::SetFontSize);
    t.Property("fontStyle", &Label::GetFontStyle, &Label::SetFontStyle);
    t.Property("alignment", &Label::GetAlignment, &Label::SetAlignment);
    t.Property("autoSize", &Label::AutoSize, &Label::SetAutoSize);
    t.Property("autoSizeMin", &Label::AutoSizeMin, &Label::SetAutoSizeMin);
    t.Property("autoSizeMax", &Label::AutoSizeMax, &Label::SetAutoSizeMax);
    t.Property("horizontalOverflow", &Label::GetHorizontalOverflow, &Label::SetHorizontalOverflow);
    t.Property("verticalOverflow", &Label::GetVerticalOverflow, &Label::SetVerticalOverflow);
    t.Property("lineSpacing", &Label::LineSpacing, &Label::SetLineSpacing);
}

void Label::SetText(std::string_view text) {
    // Compared before anything is stored, so code may set the same text every frame without a
    // string copy or a new layout; only a text that differs marks the layout dirty.
    if (text_ == text) return;
    text_.assign(text);
    WidgetRect::MarkLayoutDirty(*this);
}

}  // namespace engine
