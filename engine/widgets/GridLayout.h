#pragma once
// GridLayout: places the children in cells of one size, row by row from the upper left, spacing
// apart; columns cells to a row (0: as many as fit the width).

#include <cstdint>

#include "engine/core/Vector2.h"
#include "engine/widgets/ChildLayout.h"
#include "engine/widgets/WidgetRect.h"

namespace engine {

class GridLayout : public ChildLayout {
    ENGINE_OBJECT(GridLayout, ChildLayout)
public:
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { ChangeLayoutField(*this, cellSize_, size); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { ChangeLayoutField(*this, spacing_, spacing); }
    int32_t Columns() const { return columns_; }
    void SetColumns(int32_t columns) { ChangeLayoutField(*this, columns_, columns); }

private:
    static void Describe(TypeBuilder<GridLayout>& t);

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    int32_t columns_ = 0;
};

}  // namespace engine
