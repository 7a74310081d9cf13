/*
 * Registers the float column and supplies its blend: 0 to 10 at t = 0.25 gives 2.5.
 */
#include "framework/loading/FloatDataColumn.h"

namespace Vantor {

ENGINE_REGISTER(FloatDataColumn)

float FloatDataColumn::GetInterpolatedValue(float start, float end, float t) const {
    return (1.0f - t) * start + t * end;
}

}  // namespace Vantor
