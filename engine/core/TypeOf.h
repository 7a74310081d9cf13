#pragma once
// TypeOf<T>(): the TypeInfo of a reflected class, a registered enumeration or a registered value
// type. Classes register with ENGINE_OBJECT/ENGINE_REGISTER (Object.h), enumerations with
// ENGINE_ENUM and value types with ENGINE_VALUE_TYPE (TypeBuilder.h); the last two declare, next to
// the type, a function that argument-dependent lookup finds from here.

#include <type_traits>

namespace engine {

class TypeInfo;

template <class T>
concept ReflectedClass = requires { T::StaticType(); };

template <class T>
concept RegisteredEnum =
    std::is_enum_v<T> && requires { EngineEnumTypeInfo(static_cast<const T*>(nullptr)); };

template <class T>
concept RegisteredValueType =
    std::is_class_v<T> && requires { EngineValueTypeInfo(static_cast<const T*>(nullptr)); };

template <class T>
const TypeInfo& TypeOf() {
    if constexpr (RegisteredEnum<T>) {
        return EngineEnumTypeInfo(static_cast<const T*>(nullptr));
    } else if constexpr (RegisteredValueType<T>) {
        return EngineValueTypeInfo(static_cast<const T*>(nullptr));
    } else {
        static_assert(ReflectedClass<T>, "not a reflected class, registered enumeration or value type");
        return T::StaticType();
    }
}

}  // namespace engine
