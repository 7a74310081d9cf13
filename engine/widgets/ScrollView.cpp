/*
 * Turns the content's place relative to the viewport into a normalised position and back. Both
 * ways work from the screen rectangles and the hidden size, content minus viewport. OnLateFrame
 * compares the content's position with the one last seen, which SetNormalisedPosition also
 * updates.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(ScrollView)

void ScrollView::Describe(TypeBuilder<ScrollView>& t) {
    t.Field("content", &ScrollView::content_);
    t.Field("viewport", &ScrollView::viewport_);
    t.Property("horizontal", &ScrollView::Horizontal, &ScrollView::SetHorizontal);
    t.Property("vertical", &ScrollView::Vertical, &ScrollView::SetVertical);
    t.Property("normalisedPosition", &ScrollView::NormalisedPosition, &ScrollView::SetNormalisedPosition);
    t.Event("PositionChanged", &ScrollView::PositionChanged);
}

WidgetRect* ScrollView::Viewport() const {
    if (WidgetRect* viewport = viewport_.Get()) return viewport;
    return Owner().Find<WidgetRect>();
}

Vector2 ScrollView::NormalisedPosition() const {
    const WidgetRect* content = Content();
    const WidgetRect* viewport = Viewport();
    if (!content || !viewport) return {};
    const Rectangle view = viewport->ScreenRectangle();
    const Rectangle shown = content->ScreenRectangle();
    const Vector2 hidden = shown.Size() - view.Size();
    // With the view at x 0 and 100 wide, and the content at -50 and 300 wide, 200 is hidden and x
    // reads 50 / 200 = 0.25. The check for more than 0 also avoids dividing by zero when both are
    // the same size.
    return {hidden.x > 0 ? (view.x - shown.x) / hidden.x : 0, hidden.y > 0 ? (view.y - shown.y) / hidden.y : 0};
}

void ScrollView::SetNormalisedPosition(Vector2 position) {
    WidgetRect* content = Content();
    const WidgetRect* viewport = Viewport();
    if (!content || !viewport) return;
    const Rectangle view = viewport->ScreenRectangle();
    const Rectangle shown = content->ScreenRectangle();
    const Vector2 hidden = shown.Size() - view.Size();
    Vector2 moved = content->Position();
    // Adds the distance from the present left edge to the wanted one: in the same example,
    // position 0.5 wants the edge at -100, so x moves by -50.
    if (hidden.x > 0) moved.x += view.x - position.x * hidden.x - shown.x;
    if (hidden.y > 0) moved.y += view.y - position.y * hidden.y - shown.y;
    content->SetPosition(moved);
    // Remembered as seen, so the next late frame does not take this move for a drag.
    seenContentPosition_ = moved;
}

void ScrollView::OnLateFrame() {
    const WidgetRect* content = Content();
    if (!content) return;
    const Vector2 now = content->Position();
    // The first look has nothing to compare with and raises nothing.
    const bool moved = seenContentPosition_ && *seenContentPosition_ != now;
    // Stored before the event: a handler may set the position, and storing afterwards would
    // overwrite what that remembered.
    seenContentPosition_ = now;
    if (moved) PositionChanged.Raise(NormalisedPosition());
}

}  // namespace engine
