#pragma once
// StackLayout: places the children one after another, left to right (Horizontal) or top to
// bottom (Vertical), spacing apart. With sizeChildWidth / sizeChildHeight set it sizes the
// children along that axis from their LayoutHints; with expandChildWidth / expandChildHeight set
// the children share the room left over along it.

#include <cstdint>

#include "engine/widgets/ChildLayout.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {

enum class Orientation : uint8_t { Horizontal, Vertical };
ENGINE_ENUM(Orientation, Horizontal, Vertical)

class StackLayout : public ChildLayout {
    ENGINE_OBJECT(StackLayout, ChildLayout)
public:
    engine::Orientation GetOrientation() const { return orientation_; }
    void SetOrientation(engine::Orientation orientation) { ChangeLayoutField(*this, orientation_, orientation); }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { ChangeLayoutField(*this, spacing_, spacing); }
    bool SizeChildWidth() const { return sizeChildWidth_; }
    void SetSizeChildWidth(bool on) { ChangeLayoutField(*this, sizeChildWidth_, on); }
    bool SizeChildHeight() const { return sizeChildHeight_; }
    void SetSizeChildHeight(bool on) { ChangeLayoutField(*this, sizeChildHeight_, on); }
    bool ExpandChildWidth() const { return expandChildWidth_; }
    void SetExpandChildWidth(bool on) { ChangeLayoutField(*this, expandChildWidth_, on); }
    bool ExpandChildHeight() const { return expandChildHeight_; }
    void SetExpandChildHeight(bool on) { ChangeLayoutField(*this, expandChildHeight_, on); }

private:
    static void Describe(TypeBuilder<StackLayout>& t);

    engine::Orientation orientation_ = engine::Orientation::Vertical;
    float spacing_ = 0;
    bool sizeChildWidth_ = false;
    bool sizeChildHeight_ = false;
    bool expandChildWidth_ = false;
    bool expandChildHeight_ = false;
};

}  // namespace engine
