/*
 * Works out sizes and places for dirty branches of widgets, one axis at a time. Run walks from the
 * scene roots to the rects, VisitRect finds a dirty one, and LayOutBranch starts at its branch
 * root. There Measure fills minSize_, preferredSize_ and flexibleSize_ from the leaves up, and
 * Place reads them from the root down, so an axis must be measured before it is placed. The x axis
 * must be complete before y starts, because label heights and grid rows depend on the width.
 * Changes to a rect's geometry go through LayoutWriter, and Clean clears the dirty flags last.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/ui/WidgetParts.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutHints.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/SizeToContent.h"
#include "engine/widgets/StackLayout.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {
namespace {

// Axis 0 is x and axis 1 is y, here and in the arrays of sizes. This overload returns a reference
// so that LayoutWriter can assign through it; the const one returns a copy.
float& On(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The rects right below an object: those of its active children, or further down where a child
// has none.
template <class F>
void ForEachChildRect(const SceneObject& object, F&& visit) {
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.ChildAt(i);
        // An inactive child drops out with its whole branch, so it takes up no room and no gap in
        // a group.
        if (!child.ActiveInTree()) continue;
        if (WidgetRect* rect = child.Find<WidgetRect>(); rect && rect->IsInEffect()) {
            visit(*rect);
        } else {
            ForEachChildRect(child, visit);
        }
    }
}

// The children a layout group places: those that do not ask to be left alone.
template <class F>
void ForEachLaidOutChild(const SceneObject& object, F&& visit) {
    ForEachChildRect(object, [&](WidgetRect& child) {
        // Only the group's own counting and placing skips such a child. Measure, Place and Clean
        // go through ForEachChildRect and still reach it, so what lies inside it is laid out as
        // usual.
        const auto* hints = FindInEffect<LayoutHints>(child.Owner());
        if (!hints || !hints->IgnoreLayout()) visit(child);
    });
}

// On y the start is the top padding, because PlaceChild counts its offset downwards from the
// parent's top edge.
float PaddingStart(const ChildLayout& layout, int axis) { return axis == 0 ? layout.PaddingLeft() : layout.PaddingTop(); }
float PaddingSum(const ChildLayout& layout, int axis) {
    return axis == 0 ? layout.PaddingLeft() + layout.PaddingRight() : layout.PaddingTop() + layout.PaddingBottom();
}

// True when a change below may change this object's size or its arrangement, which is what makes
// BranchRoot climb past it.
bool DrivenByChildren(const SceneObject& object) {
    return FindInEffect<ChildLayout>(object) || FindInEffect<SizeToContent>(object);
}

// A fixed column count wins. Otherwise n columns need n cells and n - 1 gaps, so one spacing is
// added to the room and whole pitches are counted: width 320 without padding, cells of 100 and
// spacing 10 give 330 / 110 = 3. A pitch of zero or less cannot be divided by, so all children
// share one row. The result is at least 1, since the callers divide by it.
int GridColumns(const GridLayout& grid, float width, int count) {
    if (grid.Columns() > 0) return grid.Columns();
    const float pitch = grid.CellSize().x + grid.Spacing().x;
    const float room = width - PaddingSum(grid, 0) + grid.Spacing().x;
    const int fit = pitch > 0 ? static_cast<int>(std::floor(room / pitch)) : count;
    return std::max(1, fit);
}

}  // namespace

// Writes what a layout decides: the child's box along one axis, from its parent's left (x) or
// top (y) edge, with anchors joined at that edge.
struct LayoutWriter {
    static void PlaceChild(WidgetRect& child, int axis, float offset, float size) {
        On(child.lowerAnchor_, axis) = axis == 0 ? 0.0f : 1.0f;
        On(child.upperAnchor_, axis) = axis == 0 ? 0.0f : 1.0f;
        On(child.sizeAdjust_, axis) = size;
        const float pivot = On(child.pivot_, axis);
        // The position is that of the pivot, so the offset is moved on to it. With pivot 0.5,
        // offset 20 and size 100, x becomes 20 + 50 = 70 and y becomes -20 - 50 = -70, negative
        // because y runs up and the anchor is at the top.
        On(child.position_, axis) = axis == 0 ? offset + size * pivot : -offset - size * (1 - pivot);
    }
    static void Resize(WidgetRect& rect, int axis, float size) {
        // Adds the difference instead of assigning the size, because the anchors may stretch the
        // rect with its parent. A rect 300 wide with an adjustment of -20 that should be 250 wide
        // gets -20 + (250 - 300) = -70.
        On(rect.sizeAdjust_, axis) += size - On(rect.Size(), axis);
    }
};

void Layout::Run(SceneRuntime& runtime) {
    for (size_t s = 0; s < runtime.SceneCount(); ++s) {
        const Scene& scene = runtime.SceneAt(s);
        for (size_t r = 0; r < scene.RootCount(); ++r) Visit(scene.RootAt(r));
    }
}

void Layout::Visit(SceneObject& object) {
    if (!object.ActiveInTree()) return;
    if (WidgetRect* rect = object.Find<WidgetRect>(); rect && rect->IsInEffect()) {
        // From here on dirtyBelow_ decides whether to go deeper. Objects above the outermost rects
        // have no such flag, so they are walked each time.
        VisitRect(*rect);
        return;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.ChildAt(i));
}

void Layout::VisitRect(WidgetRect& rect) {
    // LayOutBranch ends in Clean, which clears both flags throughout the branch, so the test below
    // then returns without a second walk.
    if (rect.layoutDirty_) LayOutBranch(BranchRoot(rect));
    if (!rect.dirtyBelow_) return;
    rect.dirtyBelow_ = false;
    const SceneObject& object = rect.Owner();
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.ChildAt(i));
}

// Climbs as long as the parent's layout hangs on its children and stops below the first parent
// where it does not. For a label in a StackLayout in a plain panel the result is the stack's rect:
// the panel keeps its size whatever the label does.
WidgetRect& Layout::BranchRoot(WidgetRect& rect) {
    WidgetRect* root = &rect;
    while (WidgetRect* parent = root->ParentRect()) {
        if (!DrivenByChildren(parent->Owner())) break;
        root = parent;
    }
    return *root;
}

// Does not look at layoutDirty_, so an unmarked rect is laid out too. The branch comes out clean
// and the next Run passes it over unless it is marked again.
void Layout::LayOutNow(WidgetRect& rect) { LayOutBranch(BranchRoot(rect)); }

// Measures without placing: the stored figures of the rect and of those below it change, but
// nothing moves and the dirty flags stay as they are.
Vector2 Layout::PreferredSize(WidgetRect& rect) {
    Measure(rect, 0);
    Measure(rect, 1);
    return {rect.preferredSize_[0], rect.preferredSize_[1]};
}

void Layout::LayOutBranch(WidgetRect& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Measure(root, axis);
        Place(root, axis);
    }
    Clean(root);
}

void Layout::Clean(WidgetRect& rect) {
    rect.layoutDirty_ = false;
    rect.dirtyBelow_ = false;
    ForEachChildRect(rect.Owner(), [](WidgetRect& child) { Clean(child); });
}

void Layout::Measure(WidgetRect& rect, int axis) {
    // The children come first because MeasureStack adds up their figures for this axis.
    ForEachChildRect(rect.Owner(), [&](WidgetRect& child) { Measure(child, axis); });
    MeasureContent(rect, axis);
    if (const auto* hints = FindInEffect<LayoutHints>(rect.Owner())) {
        const float min = axis == 0 ? hints->MinWidth() : hints->MinHeight();
        const float preferred = axis == 0 ? hints->PreferredWidth() : hints->PreferredHeight();
        const float flexible = axis == 0 ? hints->FlexibleWidth() : hints->FlexibleHeight();
        // A negative hint means not set, so 0 is a real value that replaces the measured one. Each
        // of the three is replaced on its own.
        if (min >= 0) rect.minSize_[axis] = min;
        if (preferred >= 0) rect.preferredSize_[axis] = preferred;
        if (flexible >= 0) rect.flexibleSize_[axis] = flexible;
    }
    // Keeps preferred from falling below minimum: a minimum hint of 80 over text 50 wide gives 80.
    // PlaceStack shrinks children along the gap between the two and needs it not to be negative.
    rect.preferredSize_[axis] = std::max(rect.preferredSize_[axis], rect.minSize_[axis]);
}

void Layout::MeasureContent(WidgetRect& rect, int axis) {
    // The figures of the last layout are still here, so they are reset; an object without content
    // must come out as 0.
    rect.minSize_[axis] = 0;
    rect.preferredSize_[axis] = 0;
    rect.flexibleSize_[axis] = 0;
    const SceneObject& object = rect.Owner();
    float preferred = 0;
    if (const auto* label = FindInEffect<Label>(object)) {
        const TextSettings settings = TextSettings::Of(*label);
        preferred = axis == 0 ? measurer_.PreferredWidth(label->Text(), settings.fontSize, metrics_)
                              : measurer_.PreferredHeight(label->Text(), settings, rect.Size().x, metrics_);
    }
    if (const auto* picture = FindInEffect<Picture>(object); picture && picture->GetSprite()) {
        // An object with both a label and a sprite asks for the larger of the two.
        preferred = std::max(preferred, On(picture->GetSprite()->Size(), axis));
    }
    rect.preferredSize_[axis] = preferred;
    // A group's figures replace those of the label or sprite on the same object; they are not
    // combined with them.
    if (const auto* stack = FindInEffect<StackLayout>(object)) MeasureStack(rect, *stack, axis);
    if (const auto* grid = FindInEffect<GridLayout>(object)) MeasureGrid(rect, *grid, axis);
}

void Layout::MeasureStack(WidgetRect& rect, const StackLayout& stack, int axis) {
    // True on the axis along which the children are lined up: x for a horizontal stack, y for any
    // other. There sizes add up; on the other axis the largest child counts.
    const bool main = (stack.GetOrientation() == Orientation::Horizontal) == (axis == 0);
    const bool sized = axis == 0 ? stack.SizeChildWidth() : stack.SizeChildHeight();
    const bool expand = axis == 0 ? stack.ExpandChildWidth() : stack.ExpandChildHeight();
    float min = 0, preferred = 0, flexible = 0;
    int count = 0;
    ForEachLaidOutChild(rect.Owner(), [&](WidgetRect& child) {
        const float current = On(child.Size(), axis);
        // A child the stack does not size counts with its current size as both minimum and
        // preferred, so it has nothing to give when room is short.
        const float childMin = sized ? child.minSize_[axis] : current;
        const float childPreferred = sized ? child.preferredSize_[axis] : current;
        // Expanding gives each child a flexible share of at least 1, even one that asks for none.
        const float childFlexible = std::max(sized ? child.flexibleSize_[axis] : 0.0f, expand ? 1.0f : 0.0f);
        if (main) {
            min += childMin;
            preferred += childPreferred;
            flexible += childFlexible;
        } else {
            min = std::max(min, childMin);
            preferred = std::max(preferred, childPreferred);
            flexible = std::max(flexible, childFlexible);
        }
        ++count;
    });
    // Gaps lie only between children, and only along the stack. Widths of 100 and 60 with spacing
    // 10 and padding 5 on each side make 160 + 10 + 10 = 180 along the stack and 100 + 10 = 110
    // across it.
    const float gaps = main && count > 1 ? stack.Spacing() * static_cast<float>(count - 1) : 0;
    rect.minSize_[axis] = PaddingSum(stack, axis) + min + gaps;
    rect.preferredSize_[axis] = PaddingSum(stack, axis) + preferred + gaps;
    rect.flexibleSize_[axis] = flexible;
}

void Layout::MeasureGrid(WidgetRect& rect, const GridLayout& grid, int axis) {
    int count = 0;
    ForEachLaidOutChild(rect.Owner(), [&](WidgetRect&) { ++count; });
    const float cell = On(grid.CellSize(), axis);
    const float spacing = On(grid.Spacing(), axis);
    const int columns = GridColumns(grid, rect.Size().x, count);
    // Columns on x, rows on y, rounded up: five children in three columns make (5 + 2) / 3 = 2
    // rows. An empty grid counts as one column but no rows, and the test for across below keeps
    // zero rows from subtracting a spacing.
    const int across = axis == 0 ? std::min(columns, std::max(count, 1)) : (count + columns - 1) / columns;
    const float block = across > 0 ? static_cast<float>(across) * cell + static_cast<float>(across - 1) * spacing : 0;
    // A grid free to choose its columns can narrow to a single cell, so that is its minimum width.
    // With fixed columns, and for the height, the minimum is the full block.
    rect.minSize_[axis] = PaddingSum(grid, axis) + (axis == 0 && grid.Columns() <= 0 ? cell : block);
    rect.preferredSize_[axis] = PaddingSum(grid, axis) + block;
}

void Layout::Place(WidgetRect& rect, int axis) {
    const SceneObject& object = rect.Owner();
    // The rect's own size is fitted first, because the groups below share out rect.Size(). Any fit
    // other than Minimum and Preferred leaves this axis alone.
    if (const auto* fit = FindInEffect<SizeToContent>(object)) {
        const ContentFit how = axis == 0 ? fit->WidthFit() : fit->HeightFit();
        if (how == ContentFit::Minimum) LayoutWriter::Resize(rect, axis, rect.minSize_[axis]);
        if (how == ContentFit::Preferred) LayoutWriter::Resize(rect, axis, rect.preferredSize_[axis]);
    }
    if (const auto* stack = FindInEffect<StackLayout>(object)) PlaceStack(rect, *stack, axis);
    if (const auto* grid = FindInEffect<GridLayout>(object)) PlaceGrid(rect, *grid, axis);
    // Going down comes last, so that a nested group shares out the size its parent has just given
    // it.
    ForEachChildRect(object, [&](WidgetRect& child) { Place(child, axis); });
}

void Layout::PlaceStack(WidgetRect& rect, const StackLayout& stack, int axis) {
    const bool main = (stack.GetOrientation() == Orientation::Horizontal) == (axis == 0);
    const bool sized = axis == 0 ? stack.SizeChildWidth() : stack.SizeChildHeight();
    const bool expand = axis == 0 ? stack.ExpandChildWidth() : stack.ExpandChildHeight();
    const float available = On(rect.Size(), axis) - PaddingSum(stack, axis);
    const float align = AlignmentFraction(stack.ChildAlignment(), axis);
    const float start = PaddingStart(stack, axis);
    const auto sizes = [&](const WidgetRect& child) {
        const float current = On(child.Size(), axis);
        struct Sizes {
            float min, preferred, flexible;
        };
        return Sizes{sized ? child.minSize_[axis] : current, sized ? child.preferredSize_[axis] : current,
                     std::max(sized ? child.flexibleSize_[axis] : 0.0f, expand ? 1.0f : 0.0f)};
    };
    if (!main) {
        ForEachLaidOutChild(rect.Owner(), [&](WidgetRect& child) {
            const auto [min, preferred, flexible] = sizes(child);
            // Across the stack a flexible child fills the room and any other keeps its preferred
            // size up to the room, but the minimum wins over both. With 100 available, preferred
            // 140 and minimum 120 the size is 120, and centred it sticks out by 10 on each side.
            const float size = !sized ? On(child.Size(), axis)
                                      : std::max(min, flexible > 0 ? available : std::min(preferred, available));
            LayoutWriter::PlaceChild(child, axis, start + (available - size) * align, size);
        });
        return;
    }
    float totalMin = 0, totalPreferred = 0, totalFlexible = 0;
    int count = 0;
    ForEachLaidOutChild(rect.Owner(), [&](WidgetRect& child) {
        const auto [min, preferred, flexible] = sizes(child);
        totalMin += min;
        totalPreferred += preferred;
        totalFlexible += flexible;
        ++count;
    });
    if (count == 0) return;
    const float gaps = stack.Spacing() * static_cast<float>(count - 1);
    // Two children of minimum 50 and preferred 100 in a room of 150 get a shrink of (150 - 100) /
    // (200 - 100) = 0.5, so 75 each. In a room of 260 shrink is 1 and the spare 60 is split by
    // flexible share. A room below the total minimum gives shrink 0, and the children overflow.
    const float room = available - gaps;
    // Short of room the children shrink from preferred toward minimum; with room to spare the
    // flexible ones share it.
    const float shrink = room >= totalPreferred ? 1.0f
                         : totalPreferred > totalMin ? std::clamp((room - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f)
                                                     : 0.0f;
    const float spare = std::max(0.0f, room - totalPreferred);
    float used = gaps;
    ForEachLaidOutChild(rect.Owner(), [&](WidgetRect& child) {
        const auto [min, preferred, flexible] = sizes(child);
        used += min + (preferred - min) * shrink + (totalFlexible > 0 ? spare * flexible / totalFlexible : 0);
    });
    // Room is left over only when no child is flexible, and the alignment then shifts the whole
    // row. The max keeps an overflowing row at the start edge.
    float offset = start + std::max(0.0f, available - used) * align;
    ForEachLaidOutChild(rect.Owner(), [&](WidgetRect& child) {
        const auto [min, preferred, flexible] = sizes(child);
        const float allotted =
            min + (preferred - min) * shrink + (totalFlexible > 0 ? spare * flexible / totalFlexible : 0);
        // A child the stack does not size keeps its size and is aligned within its slot: 100 in a
        // slot of 150 starts 25 in when centred. The next child follows the slot, not the child's
        // own size.
        const float size = sized ? allotted : On(child.Size(), axis);
        LayoutWriter::PlaceChild(child, axis, offset + (allotted - size) * align, size);
        offset += allotted + stack.Spacing();
    });
}

void Layout::PlaceGrid(WidgetRect& rect, const GridLayout& grid, int axis) {
    int count = 0;
    ForEachLaidOutChild(rect.Owner(), [&](WidgetRect&) { ++count; });
    if (count == 0) return;
    const float cell = On(grid.CellSize(), axis);
    const float spacing = On(grid.Spacing(), axis);
    const int columns = GridColumns(grid, rect.Size().x, count);
    const int across = axis == 0 ? std::min(columns, count) : (count + columns - 1) / columns;
    const float block = static_cast<float>(across) * cell + static_cast<float>(across - 1) * spacing;
    const float available = On(rect.Size(), axis) - PaddingSum(grid, axis);
    // The block of cells is aligned as a whole, so a short last row still starts at the block's
    // left edge.
    const float start = PaddingStart(grid, axis) + (available - block) * AlignmentFraction(grid.ChildAlignment(), axis);
    int index = 0;
    ForEachLaidOutChild(rect.Owner(), [&](WidgetRect& child) {
        // Fills row by row: with three columns the child of index 4 goes to column 4 % 3 = 1 and
        // row 4 / 3 = 1. Each child gets the cell size, whatever it measured.
        const int place = axis == 0 ? index % columns : index / columns;
        LayoutWriter::PlaceChild(child, axis, start + static_cast<float>(place) * (cell + spacing), cell);
        ++index;
    });
}

}  // namespace engine
