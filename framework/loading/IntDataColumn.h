#pragma once
// IntDataColumn: a LerpDataColumn of 32-bit integers: (1 - t) * start + t * end in 32-bit floats,
// rounded to the nearest integer, halves to the even neighbour (rows 0 to 4 from 0 to 10: row 1
// gives 2, row 3 gives 8).

#include <cstdint>

#include "framework/loading/LerpDataColumn.h"

namespace Vantor {

class IntDataColumn final : public LerpDataColumn<int32_t> {
    ENGINE_OBJECT(IntDataColumn, LerpDataColumn<int32_t>)
protected:
    int32_t GetInterpolatedValue(int32_t start, int32_t end, float t) const override;
};

}  // namespace Vantor
