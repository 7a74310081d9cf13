#pragma once
// Label: a widget that shows a text in one font. With autoSize on, the text is drawn at the
// largest size from autoSizeMin to autoSizeMax that fits the widget's rectangle, in place of
// fontSize. The font is a resource path; empty is the default font. Lines wrap at the rectangle's
// width or run past it (horizontalOverflow); lines below its bottom are left out or drawn
// anyway (verticalOverflow); lineSpacing scales the distance from one line to the next. The text
// may carry colour tags (engine/ui/RichText.h).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/widgets/Alignment.h"
#include "engine/widgets/Visual.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {

enum class FontStyle : uint8_t { Normal, Bold, Italic, BoldItalic };
ENGINE_ENUM(FontStyle, Normal, Bold, Italic, BoldItalic)

enum class HorizontalOverflow : uint8_t { Wrap, Overflow };
ENGINE_ENUM(HorizontalOverflow, Wrap, Overflow)

enum class VerticalOverflow : uint8_t { Truncate, Overflow };
ENGINE_ENUM(VerticalOverflow, Truncate, Overflow)

class Label : public Visual {
    ENGINE_OBJECT(Label, Visual)
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    const std::string& Font() const { return font_; }
    void SetFont(std::string font) { ChangeLayoutField(*this, font_, std::move(font)); }
    int32_t FontSize() const { return fontSize_; }
    void SetFontSize(int32_t size) { ChangeLayoutField(*this, fontSize_, size); }
    engine::FontStyle GetFontStyle() const { return fontStyle_; }
    void SetFontStyle(engine::FontStyle style) { ChangeLayoutField(*this, fontStyle_, style); }
    engine::Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(engine::Alignment alignment) { ChangeLayoutField(*this, alignment_, alignment); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on) { ChangeLayoutField(*this, autoSize_, on); }
    int32_t AutoSizeMin() const { return autoSizeMin_; }
    void SetAutoSizeMin(int32_t size) { ChangeLayoutField(*this, autoSizeMin_, size); }
    int32_t AutoSizeMax() const { return autoSizeMax_; }
    void SetAutoSizeMax(int32_t size) { ChangeLayoutField(*this, autoSizeMax_, size); }
    engine::HorizontalOverflow GetHorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(engine::HorizontalOverflow overflow) {
        ChangeLayoutField(*this, horizontalOverflow_, overflow);
    }
    engine::VerticalOverflow GetVerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(engine::VerticalOverflow overflow) { ChangeLayoutField(*this, verticalOverflow_, overflow); }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { ChangeLayoutField(*this, lineSpacing_, spacing); }

private:
    static void Describe(TypeBuilder<Label>& t);

    std::string text_;
    std::string font_;
    int32_t fontSize_ = 14;
    engine::FontStyle fontStyle_ = engine::FontStyle::Normal;
    engine::Alignment alignment_ = engine::Alignment::UpperLeft;
    bool autoSize_ = false;
    int32_t autoSizeMin_ = 10;
    int32_t autoSizeMax_ = 40;
    engine::HorizontalOverflow horizontalOverflow_ = engine::HorizontalOverflow::Wrap;
    engine::VerticalOverflow verticalOverflow_ = engine::VerticalOverflow::Truncate;
    float lineSpacing_ = 1;
};

}  // namespace engine
