#pragma once
// WidgetRect: where a widget is. Its rectangle is placed in its parent's rectangle (the nearest
// WidgetRect on an object above it, or the whole screen for one at the top of the tree):
//
//   lowerAnchor, upperAnchor  two points of the parent rectangle, as fractions of its size ((0, 0)
//                             its lower left corner, (1, 1) its upper right); between them lies
//                             the anchor box, a point when they are equal, which follows the
//                             parent when it changes size
//   sizeAdjust                the size beyond the anchor box's: size = parent size x (upper anchor
//                             - lower anchor) + sizeAdjust
//   pivot                     the point of the widget's own rectangle, as fractions of its size,
//                             that the position places (and that it turns and grows about)
//   position                  where the pivot lies, from the point of the anchor box at the
//                             pivot's fractions
//   lowerOffset, upperOffset  the same placement told by corners: the lower left corner from the
//                             lower anchor point, the upper right corner from the upper one;
//                             setting one keeps the other corner where it is
//
// A row anchored at its parent's upper left corner with a centred pivot, position (50, -20) and
// sizeAdjust (100, 40), lies 0..100 across and 0..40 below the parent's top edge. Positions are in
// screen pixels, y up; a widget may be drawn scaled and turned about its pivot
// (scale, rotation), which moves nothing of the layout. Anchors lie in 0 .. 1, the lower one at or
// below and left of the upper one; a scene file that breaks that is refused (CheckFields).
//
// Layout (engine/ui/Layout) writes these fields for the children of a ChildLayout and for a
// SizeToContent. It runs once a frame, for the branches marked dirty: a change of a field here or
// of what the widgets on the object ask of the layout (their setters call MarkLayoutDirty on the
// object), and the rect coming into effect or going out of it.

#include <optional>
#include <utility>

#include "engine/core/Quaternion.h"
#include "engine/core/Rectangle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Layout;
struct LayoutWriter;

class WidgetRect : public Component {
    ENGINE_OBJECT(WidgetRect, Component)
public:
    Vector2 LowerAnchor() const { return lowerAnchor_; }
    void SetLowerAnchor(Vector2 anchor) { Change(lowerAnchor_, anchor); }
    Vector2 UpperAnchor() const { return upperAnchor_; }
    void SetUpperAnchor(Vector2 anchor) { Change(upperAnchor_, anchor); }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { Change(pivot_, pivot); }
    Vector2 Position() const { return position_; }
    void SetPosition(Vector2 position) { Change(position_, position); }
    Vector2 SizeAdjust() const { return sizeAdjust_; }
    void SetSizeAdjust(Vector2 sizeAdjust) { Change(sizeAdjust_, sizeAdjust); }
    Vector2 LowerOffset() const;
    void SetLowerOffset(Vector2 offset);
    Vector2 UpperOffset() const;
    void SetUpperOffset(Vector2 offset);

    // The rectangle in the coordinates of the parent rectangle given.
    Rectangle PlaceIn(const Rectangle& parent) const;
    // The parent's screen rectangle, or the screen's for a widget at the top.
    Rectangle ParentRectangle() const;
    Rectangle ScreenRectangle() const { return PlaceIn(ParentRectangle()); }
    Vector2 Size() const { return ScreenRectangle().Size(); }
    // Grows or shrinks sizeAdjust so the rectangle gets that size in its parent as it is now.
    void SetSize(Vector2 size) { SetSizeAdjust(sizeAdjust_ + size - Size()); }
    // Whether a screen point lies in the rectangle, edges included.
    bool Contains(Vector2 screenPoint) const { return ScreenRectangle().Contains(screenPoint); }
    // The nearest WidgetRect on an object above (nullptr at the top of the tree).
    WidgetRect* ParentRect() const;

    // Asks for this rect and what it holds to be laid out at the next layout stage.
    void MarkLayoutDirty();
    // Marks the WidgetRect of the component's object, when it is attached and has one.
    static void MarkLayoutDirty(const Component& on);
    bool IsLayoutDirty() const { return layoutDirty_; }
    // Whether a rect below it waits to be laid out.
    bool HasLayoutDirtyBelow() const { return dirtyBelow_; }

    // Where the pivot lies on the screen; setting it moves the widget there. Told from the anchor
    // box, not the corners, so that a point set reads back as it was (flights land exactly).
    Vector2 PivotPoint() const { return PivotAnchor(ParentRectangle()) + position_; }
    void SetPivotPoint(Vector2 screenPoint) { SetPosition(screenPoint - PivotAnchor(ParentRectangle())); }

    Vector3 Scale() const { return scale_; }
    void SetScale(Vector3 scale) { scale_ = scale; }
    Quaternion Rotation() const { return rotation_; }
    void SetRotation(Quaternion rotation) { rotation_ = rotation; }

    std::optional<FieldProblem> CheckFields() const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Layout;
    friend struct LayoutWriter;
    static void Describe(TypeBuilder<WidgetRect>& t);
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        MarkLayoutDirty();
    }
    // The rect's parent lays it out differently when it comes or goes.
    void MarkWithParent();
    // The point of the anchor box at the pivot's fractions: where a position of (0, 0) puts the pivot.
    Vector2 PivotAnchor(const Rectangle& parent) const;

    Vector2 lowerAnchor_{0.5f, 0.5f};
    Vector2 upperAnchor_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 position_;
    Vector2 sizeAdjust_{100, 100};
    bool layoutDirty_ = true;
    bool dirtyBelow_ = false;
    // What the layout worked out this rect asks of its parent's layout, per axis (x, y).
    float minSize_[2] = {0, 0};
    float preferredSize_[2] = {0, 0};
    float flexibleSize_[2] = {0, 0};
    Vector3 scale_{1, 1, 1};
    Quaternion rotation_;
};

// Stores a widget setting and, when it changed, marks the layout of the component's object.
template <class T, class V>
void ChangeLayoutField(const Component& on, T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    WidgetRect::MarkLayoutDirty(on);
}

}  // namespace engine
