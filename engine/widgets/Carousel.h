#pragma once
// Carousel: a scroll view whose cells (widgets) ride along a curve, one of them at the front.
// Its position is a place along the row of data items: 0 puts item 0 in front, 2.5 is halfway
// from item 2 to item 3; dataCount is how many items there are. ScrollTo moves the position to an
// item over a number of game seconds, raising PositionChanged as it goes, and Selected with the
// item's index when it arrives; a press on a cell (from the pointer routing, or a test) raises
// CellPressed with the item's index. selectedIndex is the item the carousel's user counts as
// chosen. RefreshCells tells the drawing that the cells or their contents changed (CellsRefreshed).
// Placing cells on the curve and snapping are a later stage.

#include <cstdint>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {

class Carousel : public Component {
    ENGINE_OBJECT(Carousel, Component)
public:
    Event<float> PositionChanged;
    Event<int32_t> Selected;
    Event<int32_t> CellPressed;
    Event<> CellsRefreshed;

    const List<Ref<WidgetRect>>& Cells() const { return cells_; }
    List<Ref<WidgetRect>>& Cells() { return cells_; }
    int32_t DataCount() const { return dataCount_; }
    void SetDataCount(int32_t count) { dataCount_ = count; }
    float Position() const { return position_; }
    // Stops a scroll on the way; raises PositionChanged when it moved.
    void SetPosition(float position);
    int32_t SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int32_t index) { selectedIndex_ = index; }

    void ScrollTo(int32_t index, float seconds);
    bool IsScrolling() const { return scroll_.has_value(); }
    void PressCell(int32_t index) { CellPressed.Raise(index); }
    void RefreshCells() { CellsRefreshed.Raise(); }

protected:
    void OnFrame() override;

private:
    struct Scroll {
        float from;
        int32_t to;
        float seconds;
        float elapsed;
    };

    static void Describe(TypeBuilder<Carousel>& t);
    void MoveTo(float position);
    void Arrive(int32_t index);

    List<Ref<WidgetRect>> cells_;
    int32_t dataCount_ = 0;
    float position_ = 0;
    int32_t selectedIndex_ = 0;
    std::optional<Scroll> scroll_;
};

}  // namespace engine
