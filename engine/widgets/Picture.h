#pragma once
// Picture: a widget that shows a sprite in its rectangle, drawn whole (stretched to the
// rectangle), as a nine-slice (corners kept, edges and middle stretched) or filled: only the
// fillAmount (0 to 1) of it, cut along fillDirection (from the left, from the bottom, or clockwise
// from the top about the centre). A touch on a pixel whose alpha is below touchAlphaThreshold
// passes through (0: every touch on the rectangle is taken). A nine-slice keeps sliceBorder sprite
// pixels of each edge at their size.

#include <cstdint>
#include <optional>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/Visual.h"

namespace engine {

enum class PictureDrawMode : uint8_t { Whole, NineSlice, Filled };
ENGINE_ENUM(PictureDrawMode, Whole, NineSlice, Filled)

enum class FillDirection : uint8_t { Horizontal, Vertical, Radial };
ENGINE_ENUM(FillDirection, Horizontal, Vertical, Radial)

class Picture : public Visual {
    ENGINE_OBJECT(Picture, Visual)
public:
    // None when it shows nothing.
    const std::optional<engine::Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::optional<engine::Sprite> sprite);
    PictureDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(PictureDrawMode mode) { drawMode_ = mode; }
    engine::FillDirection GetFillDirection() const { return fillDirection_; }
    void SetFillDirection(engine::FillDirection direction) { fillDirection_ = direction; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0 .. 1.
    void SetFillAmount(float amount);
    float SliceBorder() const { return sliceBorder_; }
    void SetSliceBorder(float border) { sliceBorder_ = border; }
    float TouchAlphaThreshold() const { return touchAlphaThreshold_; }
    void SetTouchAlphaThreshold(float threshold) { touchAlphaThreshold_ = threshold; }

    // Makes the object's WidgetRect the sprite's native size: anchors joined at the lower anchor
    // and sizeAdjust the sprite's size. Nothing without a sprite or a WidgetRect.
    void SizeToSprite();

private:
    static void Describe(TypeBuilder<Picture>& t);

    std::optional<engine::Sprite> sprite_;
    PictureDrawMode drawMode_ = PictureDrawMode::Whole;
    engine::FillDirection fillDirection_ = engine::FillDirection::Horizontal;
    float fillAmount_ = 1;
    float sliceBorder_ = 0;
    float touchAlphaThreshold_ = 0;
};

}  // namespace engine
