#pragma once
// Value: the one dynamic value that crosses every reflective boundary (property tables, scene
// fields, bindings, JSON forms, change-tracked records).
//
// It holds null, bool, the signed and unsigned 8/16/32/64-bit integers, float, double, text
// (UTF-8), an enumeration value with its type, a colour, 2D and 3D vectors, a weak reference to an
// object or to a collection, or a boxed value of a registered value type (ENGINE_VALUE_TYPE: the
// date and time types live there without Value knowing them).
//
// Conversions are explicit. As<T>() throws InvalidCastError, TryGet<T>() returns nullopt where As
// would throw:
// - integers and floating point convert into each other when the number is exactly representable
//   in the target (int64 5 -> int8, double 2.0 -> int, int 3 -> float); double -> float rounds to
//   nearest, since decimal text is exact in neither; bool converts to nothing else;
// - an enumeration converts from its own values, from an integer its underlying type can hold and
//   from an enumerator's name, and to integers;
// - T* and Ref<T> of an object class convert from an object reference to a T (or a derived class)
//   and from null; a dead reference reads as nullptr;
// - std::optional<T> is stored as T, or as null when empty, and reads back from null as empty (a
//   text that may be null is std::optional<std::string>);
// - a std::unique_ptr or std::shared_ptr of an object is stored as a reference to the object; a
//   value never owns, so it does not convert back to one;
// - everything else converts only from its own kind.
// Equality is by kind and payload: Value(int32 5) != Value(int64 5); references compare by the
// object they read now; boxed values by the type's operator==.
//
// A property declared as Value itself takes any value; its static type (ValueType::Of<Value>) is
// the Null kind with no type, which reads as "any".

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Collection.h"
#include "engine/core/Colour.h"
#include "engine/core/Error.h"
#include "engine/core/Object.h"
#include "engine/core/TypeOf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// In the order of Value's storage alternatives.
enum class ValueKind : uint8_t {
    Null, Bool, Int8, UInt8, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float, Double, Text,
    Enum, Colour, Vector2, Vector3, Object, Collection, Boxed
};
const char* ToString(ValueKind kind);

// A static type: the kind, plus the enumeration, object class or boxed type where there is one.
struct ValueType {
    ValueKind kind = ValueKind::Null;
    const TypeInfo* type = nullptr;

    template <class T>
    static ValueType Of();
    // Any value: what a property declared as Value takes.
    bool IsAny() const { return kind == ValueKind::Null && !type; }
    bool operator==(const ValueType&) const = default;
    std::string ToString() const;

private:
    template <class U>
    static ValueType OfHeld();
};

struct EnumValue {
    const TypeInfo* type = nullptr;
    int64_t number = 0;

    // The enumerator's name, or empty when the number has none (a combination of flags).
    std::string_view Name() const;
    bool operator==(const EnumValue&) const = default;
};

struct CollectionRef {
    ObjectRef ref;

    Collection* Get() const { return static_cast<Collection*>(ref.Get()); }
    bool operator==(const CollectionRef&) const = default;
};

struct BoxedValue {
    const TypeInfo* type = nullptr;
    std::any value;

    bool operator==(const BoxedValue& other) const;
};

namespace detail {

template <class T>
struct IsRef : std::false_type {
    using Target = std::remove_cv_t<std::remove_pointer_t<T>>;  // what a T* refers to
};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsOwningPointer : std::false_type {};
template <class T, class D>
struct IsOwningPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsOwningPointer<std::shared_ptr<T>> : std::true_type {};

inline constexpr auto kNoKind = static_cast<ValueKind>(255);

constexpr size_t Index(ValueKind kind) { return static_cast<size_t>(kind); }

// The kind a C++ type is stored as, or kNoKind when Value cannot hold it.
template <class U>
constexpr ValueKind KindOf() {
    using T = std::remove_cvref_t<U>;
    if constexpr (std::is_same_v<T, bool>) {
        return ValueKind::Bool;
    } else if constexpr (std::is_integral_v<T>) {
        constexpr int step = sizeof(T) == 1 ? 0 : sizeof(T) == 2 ? 2 : sizeof(T) == 4 ? 4 : 6;
        return static_cast<ValueKind>(static_cast<int>(ValueKind::Int8) + step + (std::is_unsigned_v<T> ? 1 : 0));
    } else if constexpr (std::is_same_v<T, float>) {
        return ValueKind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        return ValueKind::Double;
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        return ValueKind::Text;
    } else if constexpr (RegisteredEnum<T> || std::is_same_v<T, EnumValue>) {
        return ValueKind::Enum;
    } else if constexpr (std::is_same_v<T, Colour>) {
        return ValueKind::Colour;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return ValueKind::Vector2;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return ValueKind::Vector3;
    } else if constexpr (std::is_same_v<T, ObjectRef>) {
        return ValueKind::Object;
    } else if constexpr (std::is_same_v<T, CollectionRef>) {
        return ValueKind::Collection;
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        return std::is_base_of_v<Collection, std::remove_cv_t<std::remove_pointer_t<T>>> ? ValueKind::Collection
                                                                                        : ValueKind::Object;
    } else if constexpr (IsRef<T>::value) {
        return KindOf<typename IsRef<T>::Target*>();
    } else if constexpr (IsOptional<T>::value) {
        return KindOf<typename T::value_type>();
    } else if constexpr (IsOwningPointer<T>::value) {
        return KindOf<typename T::element_type*>();
    } else if constexpr (RegisteredValueType<T>) {
        return ValueKind::Boxed;
    } else {
        return kNoKind;
    }
}

}  // namespace detail

template <class T>
concept ValueConvertible = detail::KindOf<T>() != detail::kNoKind;

// One value kind as a type, for code that handles values by kind: Payload is what a Value of
// that kind stores (std::monostate for Null, bool, the integers, float, double, std::string for
// Text, EnumValue, Colour, Vector2, Vector3, ObjectRef, CollectionRef, BoxedValue).
template <ValueKind K>
struct ValueKindTag;

// The one switch over the value kinds: calls visitor(ValueKindTag<kind>{}) and returns what it
// returns, so a caller writes one if-constexpr chain over the payload types in place of a switch
// of its own. A kind out of range (a corrupted ValueType) is visited as Null.
template <class Visitor>
decltype(auto) VisitKind(ValueKind kind, Visitor&& visitor);

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : storage_(std::in_place_index<detail::Index(ValueKind::Text)>, text ? text : "") {}
    Value(std::string&& text) : storage_(std::in_place_index<detail::Index(ValueKind::Text)>, std::move(text)) {}
    template <ValueConvertible T>
    Value(const T& value) { Store(value); }

    ValueKind Kind() const { return static_cast<ValueKind>(storage_.index()); }
    ValueType Type() const;
    bool IsNull() const { return Kind() == ValueKind::Null; }

    template <class T>
    std::optional<T> TryGet() const;
    template <class T>
    T As() const&;
    // The same for a value that is about to go: a text is moved out, not copied.
    template <class T>
    T As() &&;
    // The stored payload when the kind is exactly T's (no conversion), else nullptr.
    template <class T>
    const T* GetIf() const { return std::get_if<T>(&storage_); }
    // Calls visitor(const Payload&) with the stored payload (VisitKind's dispatch).
    template <class Visitor>
    decltype(auto) Visit(Visitor&& visitor) const;

    bool operator==(const Value& other) const;
    // A debug form for logs and test failures, not a serialisation.
    std::string ToString() const;

private:
    template <ValueKind K>
    friend struct ValueKindTag;

    using Storage = std::variant<std::monostate, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t,
                                 uint64_t, float, double, std::string, EnumValue, Colour, Vector2, Vector3, ObjectRef,
                                 CollectionRef, BoxedValue>;

    template <class T>
    void Store(const T& value);

    std::optional<int64_t> ToSigned() const;
    std::optional<uint64_t> ToUnsigned() const;
    template <class F>
    std::optional<F> ToFloating() const;  // float and double, instantiated in Value.cpp
    std::optional<int64_t> ToEnumNumber(const TypeInfo& type) const;
    // The object referred to (null for a null value); nullopt for any other kind.
    std::optional<Object*> ToObject(ValueKind refKind) const;
    const BoxedValue* ToBoxed(const TypeInfo& type) const;
    [[noreturn]] void FailCast(const ValueType& target) const;

    Storage storage_;
};

// ---- implementation of the templates ----

template <ValueKind K>
struct ValueKindTag {
    static_assert(std::variant_size_v<Value::Storage> == detail::Index(ValueKind::Boxed) + 1,
                  "every kind of Value needs its case in VisitKind");
    static constexpr ValueKind kind = K;
    using Payload = std::variant_alternative_t<detail::Index(K), Value::Storage>;
};

template <class Visitor>
decltype(auto) VisitKind(ValueKind kind, Visitor&& visitor) {
    switch (kind) {
        case ValueKind::Bool: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Bool>{});
        case ValueKind::Int8: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Int8>{});
        case ValueKind::UInt8: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::UInt8>{});
        case ValueKind::Int16: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Int16>{});
        case ValueKind::UInt16: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::UInt16>{});
        case ValueKind::Int32: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Int32>{});
        case ValueKind::UInt32: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::UInt32>{});
        case ValueKind::Int64: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Int64>{});
        case ValueKind::UInt64: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::UInt64>{});
        case ValueKind::Float: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Float>{});
        case ValueKind::Double: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Double>{});
        case ValueKind::Text: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Text>{});
        case ValueKind::Enum: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Enum>{});
        case ValueKind::Colour: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Colour>{});
        case ValueKind::Vector2: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Vector2>{});
        case ValueKind::Vector3: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Vector3>{});
        case ValueKind::Object: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Object>{});
        case ValueKind::Collection: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Collection>{});
        case ValueKind::Boxed: return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Boxed>{});
        case ValueKind::Null: break;
    }
    return std::forward<Visitor>(visitor)(ValueKindTag<ValueKind::Null>{});
}

template <class Visitor>
decltype(auto) Value::Visit(Visitor&& visitor) const {
    return VisitKind(Kind(), [&](auto tag) -> decltype(auto) {
        return std::forward<Visitor>(visitor)(*std::get_if<detail::Index(decltype(tag)::kind)>(&storage_));
    });
}

template <class T>
ValueType ValueType::Of() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>) return {};
    else return OfHeld<U>();
}

template <class U>
ValueType ValueType::OfHeld() {
    constexpr ValueKind kind = detail::KindOf<U>();
    static_assert(kind != detail::kNoKind, "Value cannot hold this type");
    if constexpr (detail::IsOptional<U>::value) {
        return Of<typename U::value_type>();
    } else if constexpr (detail::IsOwningPointer<U>::value) {
        return Of<typename U::element_type*>();
    } else if constexpr (std::is_pointer_v<U>) {
        return {kind, &TypeOf<std::remove_cv_t<std::remove_pointer_t<U>>>()};
    } else if constexpr (detail::IsRef<U>::value) {
        return {kind, &TypeOf<typename detail::IsRef<U>::Target>()};
    } else if constexpr (std::is_same_v<U, ObjectRef>) {
        return {kind, &Object::StaticType()};
    } else if constexpr (std::is_same_v<U, CollectionRef>) {
        return {kind, &Collection::StaticType()};
    } else if constexpr (RegisteredEnum<U> || RegisteredValueType<U>) {
        return {kind, &TypeOf<U>()};
    } else {
        return {kind, nullptr};
    }
}

template <class T>
void Value::Store(const T& value) {
    constexpr ValueKind kind = detail::KindOf<T>();
    if constexpr (detail::IsOptional<T>::value) {
        if (value) Store(*value);
    } else if constexpr (detail::IsOwningPointer<T>::value) {
        Store(value.get());
    } else if constexpr (kind == ValueKind::Text) {
        storage_.template emplace<detail::Index(kind)>(value);
    } else if constexpr (std::is_enum_v<T>) {
        storage_.template emplace<detail::Index(kind)>(EnumValue{&TypeOf<T>(), static_cast<int64_t>(value)});
    } else if constexpr (std::is_pointer_v<T> || detail::IsRef<T>::value) {
        const Object* object = nullptr;
        if constexpr (std::is_pointer_v<T>) object = value;
        else object = value.Get();
        if constexpr (kind == ValueKind::Collection) storage_.template emplace<detail::Index(kind)>(CollectionRef{ObjectRef(object)});
        else storage_.template emplace<detail::Index(kind)>(ObjectRef(object));
    } else if constexpr (kind == ValueKind::Boxed) {
        storage_.template emplace<detail::Index(kind)>(BoxedValue{&TypeOf<T>(), std::any(value)});
    } else {
        storage_.template emplace<detail::Index(kind)>(value);
    }
}

template <class T>
std::optional<T> Value::TryGet() const {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>) {
        return *this;
    } else {
        constexpr ValueKind kind = detail::KindOf<U>();
        static_assert(kind != detail::kNoKind, "Value cannot hold this type");
        static_assert(!std::is_same_v<U, std::string_view>, "read text as std::string or through GetIf");
        static_assert(!detail::IsOwningPointer<U>::value, "a value does not own objects: read a T*");
        if constexpr (detail::IsOptional<U>::value) {
            if (IsNull()) return U{};
            auto inner = TryGet<typename U::value_type>();
            if (!inner) return std::nullopt;
            return U(std::move(*inner));
        } else if constexpr (std::is_same_v<U, bool> || kind == ValueKind::Text || kind == ValueKind::Colour ||
                      kind == ValueKind::Vector2 || kind == ValueKind::Vector3 || std::is_same_v<U, EnumValue> ||
                      std::is_same_v<U, ObjectRef> || std::is_same_v<U, CollectionRef>) {
            if (const auto* stored = std::get_if<detail::Index(kind)>(&storage_)) return U(*stored);
            if constexpr (std::is_same_v<U, ObjectRef> || std::is_same_v<U, CollectionRef>) {
                if (IsNull()) return U{};
            }
            return std::nullopt;
        } else if constexpr (std::is_integral_v<U>) {
            if constexpr (std::is_signed_v<U>) {
                const auto wide = ToSigned();
                if (!wide || *wide < std::numeric_limits<U>::min() || *wide > std::numeric_limits<U>::max()) {
                    return std::nullopt;
                }
                return static_cast<U>(*wide);
            } else {
                const auto wide = ToUnsigned();
                if (!wide || *wide > std::numeric_limits<U>::max()) return std::nullopt;
                return static_cast<U>(*wide);
            }
        } else if constexpr (std::is_floating_point_v<U>) {
            return ToFloating<U>();
        } else if constexpr (std::is_enum_v<U>) {
            const auto number = ToEnumNumber(TypeOf<U>());
            // A number the enumeration cannot hold would wrap into another value.
            if (!number || !std::in_range<std::underlying_type_t<U>>(*number)) return std::nullopt;
            return static_cast<U>(*number);
        } else if constexpr (std::is_pointer_v<U> || detail::IsRef<U>::value) {
            using Target = typename detail::IsRef<U>::Target;
            const auto object = ToObject(kind);
            if (!object) return std::nullopt;
            if (*object == nullptr) return U{};
            if (!(*object)->template Is<Target>()) return std::nullopt;
            return U(static_cast<Target*>(*object));
        } else {
            const BoxedValue* boxed = ToBoxed(TypeOf<U>());
            if (!boxed) return std::nullopt;
            return std::any_cast<const U&>(boxed->value);
        }
    }
}

template <class T>
T Value::As() const& {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>) {
        return *this;
    } else if constexpr (detail::IsOptional<U>::value) {
        if (IsNull()) return U{};
        return U(As<typename U::value_type>());
    } else {
        auto converted = TryGet<T>();
        if (!converted) FailCast(ValueType::Of<T>());
        return std::move(*converted);
    }
}

template <class T>
T Value::As() && {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::optional<std::string>>) {
        if (auto* text = std::get_if<detail::Index(ValueKind::Text)>(&storage_)) return U(std::move(*text));
    }
    return std::as_const(*this).template As<T>();
}

}  // namespace engine
