#pragma once
// FloatDataColumn: a LerpDataColumn of 32-bit floats: (1 - t) * start + t * end, unclamped.

#include "framework/loading/LerpDataColumn.h"

namespace Vantor {

class FloatDataColumn final : public LerpDataColumn<float> {
    ENGINE_OBJECT(FloatDataColumn, LerpDataColumn<float>)
protected:
    float GetInterpolatedValue(float start, float end, float t) const override;
};

}  // namespace Vantor
