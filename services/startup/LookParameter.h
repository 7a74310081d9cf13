#pragma once
// LookParameter: how one parameter of a character model follows the point it looks at: along
// which axis of the look, and by what factor. The dress-up manager keeps a table of them by
// model parameter name ("ParamAngleX": X, 150; "ParamEyeBallY": Y, 5; ...).

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

class LookParameter final : public engine::Object {
    ENGINE_OBJECT(LookParameter, engine::Object)
public:
    enum class LookAxis : int32_t { X = 0, Y = 1 };

    LookParameter() = default;
    LookParameter(LookAxis axis, float factor) : Axis(axis), Factor(factor) {}

    LookAxis Axis = LookAxis::X;
    float Factor = 0;

private:
    static void Describe(engine::TypeBuilder<LookParameter>& t);
};

ENGINE_ENUM(LookParameter::LookAxis, X, Y)

}  // namespace Vantor::Quillan
