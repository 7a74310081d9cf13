/*
 * Places a widget's rectangle in its parent's and records which rects need layout. Screen
 * rectangles are worked out afresh on each call, from the top of the tree down, with nothing
 * cached. Changes travel the other way: a rect marks itself dirty and flags the rects above it, so
 * that the layout can find the branch.
 */
#include "engine/widgets/WidgetRect.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {
namespace {

Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

ENGINE_REGISTER(WidgetRect)

void WidgetRect::Describe(TypeBuilder<WidgetRect>& t) {
    t.Property("lowerAnchor", &WidgetRect::LowerAnchor, &WidgetRect::SetLowerAnchor);
    t.Property("upperAnchor", &WidgetRect::UpperAnchor, &WidgetRect::SetUpperAnchor);
    t.Property("pivot", &WidgetRect::Pivot, &WidgetRect::SetPivot);
    t.Property("position", &WidgetRect::Position, &WidgetRect::SetPosition);
    t.Property("sizeAdjust", &WidgetRect::SizeAdjust, &WidgetRect::SetSizeAdjust);
    t.Property("lowerOffset", &WidgetRect::LowerOffset, &WidgetRect::SetLowerOffset);
    t.Property("upperOffset", &WidgetRect::UpperOffset, &WidgetRect::SetUpperOffset);
    t.Property("scale", &WidgetRect::Scale, &WidgetRect::SetScale);
    t.Property("rotation", &WidgetRect::Rotation, &WidgetRect::SetRotation);
}

// The corners' distances from the anchor points hang on the fields alone, not on the parent:
// lower = position - sizeAdjust x pivot, upper = position + sizeAdjust x (1 - pivot).
Vector2 WidgetRect::LowerOffset() const { return position_ - Times(sizeAdjust_, pivot_); }

Vector2 WidgetRect::UpperOffset() const { return position_ + Times(sizeAdjust_, Vector2{1, 1} - pivot_); }

void WidgetRect::SetLowerOffset(Vector2 offset) {
    // Read before the fields change, since it is worked out from them. On one axis, with pivot
    // 0.5, position 0 and sizeAdjust 100, the corners are -50 and 50; a lower offset of -30 gives
    // sizeAdjust 80 and position 10, and the upper corner stays at 50.
    const Vector2 upper = UpperOffset();
    sizeAdjust_ = upper - offset;
    position_ = offset + Times(sizeAdjust_, pivot_);
    MarkLayoutDirty();
}

void WidgetRect::SetUpperOffset(Vector2 offset) {
    const Vector2 lower = LowerOffset();
    sizeAdjust_ = offset - lower;
    // Uses the new sizeAdjust_, so it must follow the line above; otherwise the lower corner would
    // move.
    position_ = lower + Times(sizeAdjust_, pivot_);
    MarkLayoutDirty();
}

// Only the pivot's fractions choose the point: anchor points at x 0 and 200 with pivot 0.25 give x
// 50.
Vector2 WidgetRect::PivotAnchor(const Rectangle& parent) const {
    const Vector2 lower = parent.PointAt(lowerAnchor_);
    return lower + Times(parent.PointAt(upperAnchor_) - lower, pivot_);
}

// In a parent of 200 x 100 at (0, 0), with anchors (0, 0) and (1, 1), sizeAdjust (-20, -10), a
// centred pivot and position (0, 0), the size is (180, 90), the pivot lands on (100, 50) and min
// is (10, 5).
Rectangle WidgetRect::PlaceIn(const Rectangle& parent) const {
    const Vector2 size = parent.PointAt(upperAnchor_) - parent.PointAt(lowerAnchor_) + sizeAdjust_;
    const Vector2 min = PivotAnchor(parent) + position_ - Times(size, pivot_);
    return {min.x, min.y, size.x, size.y};
}

// Recurses through ScreenRectangle up to the topmost rect, so the cost grows with depth.
Rectangle WidgetRect::ParentRectangle() const {
    if (const WidgetRect* parent = ParentRect()) return parent->ScreenRectangle();
    const Vector2 screen = GetRuntime().ScreenSize();
    return {0, 0, screen.x, screen.y};
}

WidgetRect* WidgetRect::ParentRect() const {
    // Objects without a WidgetRect are skipped, so the parent rect may sit several objects up.
    for (const SceneObject* up = Owner().Parent(); up; up = up->Parent()) {
        if (auto* rect = up->Find<WidgetRect>()) return rect;
    }
    return nullptr;
}

void WidgetRect::MarkLayoutDirty() {
    layoutDirty_ = true;
    if (!IsAttached()) return;
    // Stops at the first rect already flagged, taking those above it to be flagged too. Code that
    // clears dirtyBelow_ must keep to this: clearing it above a rect that stays flagged would hide
    // later changes from the top.
    for (WidgetRect* up = ParentRect(); up && !up->dirtyBelow_; up = up->ParentRect()) up->dirtyBelow_ = true;
}

void WidgetRect::MarkLayoutDirty(const Component& on) {
    if (!on.IsAttached()) return;
    if (auto* rect = on.Owner().Find<WidgetRect>()) rect->MarkLayoutDirty();
}

// MarkLayoutDirty alone gives the parent only dirtyBelow_; here the parent itself must be laid out
// again.
void WidgetRect::MarkWithParent() {
    MarkLayoutDirty();
    if (WidgetRect* parent = ParentRect()) parent->MarkLayoutDirty();
}

void WidgetRect::OnEnabled() { MarkWithParent(); }

void WidgetRect::OnDisabled() { MarkWithParent(); }

std::optional<Component::FieldProblem> WidgetRect::CheckFields() const {
    // NaN fails these comparisons, so it is reported as well.
    const auto inUnit = [](Vector2 v) { return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1; };
    if (!inUnit(lowerAnchor_)) return FieldProblem{"lowerAnchor", "an anchor lies within 0 .. 1 on both axes"};
    if (!inUnit(upperAnchor_)) return FieldProblem{"upperAnchor", "an anchor lies within 0 .. 1 on both axes"};
    // Equal anchors pass, giving a point; lower (0.6, 0) with upper (0.4, 1) is in range but
    // refused here.
    if (lowerAnchor_.x > upperAnchor_.x || lowerAnchor_.y > upperAnchor_.y) {
        return FieldProblem{"lowerAnchor", "the lower anchor lies above or right of the upper anchor"};
    }
    return std::nullopt;
}

}  // namespace engine
