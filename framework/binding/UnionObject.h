#pragma once
// UnionObject: one value of a kind chosen in the scene (a number, flag, text, colour, vector or
// object), as a style's setters hold it. valueType picks the field that counts; the others are
// ignored.
//
//   {"valueType": "Color", "colorValue": "#FF8000"}

#include <cstdint>
#include <string>

#include "engine/core/Colour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Vantor {

class UnionObject final : public engine::Object {
    ENGINE_OBJECT(UnionObject, engine::Object)
public:
    enum class ValueType : int32_t {
        None = 0, Integer = 1, Boolean = 2, Float = 3, String = 4, Color = 5, Vector2 = 6, Vector3 = 7, Object = 8
    };

    ValueType valueType = ValueType::None;
    int32_t intValue = 0;
    bool boolValue = false;
    float floatValue = 0;
    std::string stringValue;
    engine::Colour colorValue;
    engine::Vector2 vector2Value;
    engine::Vector3 vector3Value;
    engine::Ref<engine::Object> objectValue;

    // The field valueType picks; null, after the error "Unsupported value type {0}", for None or
    // a number that is no kind.
    engine::Value GetBoxedValue() const;

private:
    static void Describe(engine::TypeBuilder<UnionObject>& t);
};

ENGINE_ENUM(UnionObject::ValueType, None, Integer, Boolean, Float, String, Color, Vector2, Vector3, Object)

}  // namespace Vantor
