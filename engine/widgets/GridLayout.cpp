#include "engine/widgets/GridLayout.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(GridLayout)

void GridLayout::Describe(TypeBuilder<GridLayout>& t) {
    t.Property("cellSize", &GridLayout::CellSize, &GridLayout::SetCellSize);
    t.Property("spacing", &GridLayout::Spacing, &GridLayout::SetSpacing);
    t.Property("columns", &GridLayout::Columns, &GridLayout::SetColumns);
}

}  // namespace engine
