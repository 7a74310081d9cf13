/*
 * Boxes whichever field valueType selects, so that callers can pass on one engine::Value without
 * knowing its kind.
 */
#include "framework/binding/UnionObject.h"

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"

namespace Vantor {

ENGINE_REGISTER(UnionObject)

void UnionObject::Describe(engine::TypeBuilder<UnionObject>& t) {
    t.Field("valueType", &UnionObject::valueType);
    t.Field("intValue", &UnionObject::intValue);
    t.Field("boolValue", &UnionObject::boolValue);
    t.Field("floatValue", &UnionObject::floatValue);
    t.Field("stringValue", &UnionObject::stringValue);
    t.Field("colorValue", &UnionObject::colorValue);
    t.Field("vector2Value", &UnionObject::vector2Value);
    t.Field("vector3Value", &UnionObject::vector3Value);
    t.Field("objectValue", &UnionObject::objectValue);
}

engine::Value UnionObject::GetBoxedValue() const {
    switch (valueType) {
        case ValueType::Integer: return intValue;
        case ValueType::Boolean: return boolValue;
        case ValueType::Float: return floatValue;
        case ValueType::String: return stringValue;
        case ValueType::Color: return colorValue;
        case ValueType::Vector2: return vector2Value;
        case ValueType::Vector3: return vector3Value;
        // Hands over the object the Ref points to, not the Ref itself.
        case ValueType::Object: return objectValue.Get();
        // There is no default case: None breaks out here and a number outside the enum matches
        // nothing, so both reach the error below. With valueType 9, for example, the error is
        // logged and an empty value returned.
        case ValueType::None: break;
    }
    engine::Log::Error(engine::Format("Unsupported value type {0}", engine::Value(valueType)));
    return {};
}

}  // namespace Vantor
