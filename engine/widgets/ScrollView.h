#pragma once
// ScrollView: shows a part of its content (a WidgetRect, usually larger, placed in the viewport)
// through its viewport (a WidgetRect; the view's own when none is set). The normalised position
// says which part, per axis from 0 to 1: x 0 with the content's left edge at the viewport's,
// 1 with its right edge there; y 0 with the bottom edges together, 1 with the top edges. An axis
// along which the content fits reads 0 and does not move.
//
// Setting NormalisedPosition (from code, a binding or a scene) moves the content silently. The
// player's drag moves the content itself; once a frame, after the frame's updates, a content that
// moved since the view last looked raises PositionChanged with the new normalised position.
// horizontal and vertical say along which axes the player may drag.

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {

class ScrollView : public Component {
    ENGINE_OBJECT(ScrollView, Component)
public:
    Event<Vector2> PositionChanged;

    WidgetRect* Content() const { return content_.Get(); }
    void SetContent(WidgetRect* content) { content_ = content; }
    // The viewport set, else the view's own WidgetRect (nullptr when it has none).
    WidgetRect* Viewport() const;
    void SetViewport(WidgetRect* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }

    // (0, 0) without content or viewport.
    Vector2 NormalisedPosition() const;
    void SetNormalisedPosition(Vector2 position);

protected:
    void OnLateFrame() override;

private:
    static void Describe(TypeBuilder<ScrollView>& t);

    Ref<WidgetRect> content_;
    Ref<WidgetRect> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    std::optional<Vector2> seenContentPosition_;
};

}  // namespace engine
