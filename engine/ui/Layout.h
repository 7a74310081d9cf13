#pragma once
// Layout: works out where the widgets of the layout groups go, and how big the widgets that size
// themselves to their content are. Every other rectangle follows from its own fields (WidgetRect).
//
// Run, at the frame's layout stage, lays out each branch marked dirty (WidgetRect.h says what
// marks one): from the highest rect whose size hangs on the changed one (a parent with a
// ChildLayout or a SizeToContent, and so on up) down through everything below it. Widths first,
// then heights, so a text's height is measured at its final width; each axis asks bottom up what
// every rect needs (its minimum, preferred and flexible size: from its LayoutHints where they are
// set, else from its content: a Label's text, a Picture's sprite, a ChildLayout's children) and
// then places top down. LayOutNow and PreferredSize do the same at once, for a component that
// cannot wait for the stage. A frame with nothing marked costs one walk over the objects above
// the outermost rects, and allocates nothing.

#include "engine/core/Vector2.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class ChildLayout;
class GridLayout;
class SceneObject;
class SceneRuntime;
class StackLayout;
class WidgetRect;

class Layout {
public:
    explicit Layout(IFontMetrics& metrics) : metrics_(metrics) {}

    void Run(SceneRuntime& runtime);
    // Lays out the branch that holds the rect now.
    void LayOutNow(WidgetRect& rect);
    // The size the rect's content asks for (its preferred width, then its preferred height at its
    // current width).
    Vector2 PreferredSize(WidgetRect& rect);

private:
    void Visit(SceneObject& object);
    void VisitRect(WidgetRect& rect);
    static WidgetRect& BranchRoot(WidgetRect& rect);
    void LayOutBranch(WidgetRect& root);
    void Measure(WidgetRect& rect, int axis);
    void Place(WidgetRect& rect, int axis);
    void MeasureContent(WidgetRect& rect, int axis);
    void MeasureStack(WidgetRect& rect, const StackLayout& stack, int axis);
    void MeasureGrid(WidgetRect& rect, const GridLayout& grid, int axis);
    void PlaceStack(WidgetRect& rect, const StackLayout& stack, int axis);
    void PlaceGrid(WidgetRect& rect, const GridLayout& grid, int axis);
    static void Clean(WidgetRect& rect);

    IFontMetrics& metrics_;
    TextLayout measurer_;
};

}  // namespace engine
