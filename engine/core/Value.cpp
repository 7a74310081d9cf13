#include "engine/core/Value.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/core/TypeInfo.h"

namespace engine {
namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

// The float or double nearest to a whole number, when it is that number exactly.
template <class F>
std::optional<F> ExactFloat(int64_t number) {
    const F converted = static_cast<F>(number);
    if (converted >= static_cast<F>(kTwoTo63) || static_cast<int64_t>(converted) != number) return std::nullopt;
    return converted;
}

template <class F>
std::optional<F> ExactFloat(uint64_t number) {
    const F converted = static_cast<F>(number);
    if (converted >= static_cast<F>(kTwoTo64) || static_cast<uint64_t>(converted) != number) return std::nullopt;
    return converted;
}

std::string ShortestText(double number) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::string ShortestText(float number) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

// "name(a, b, ...)", appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) about the
// literal-plus-text form.
std::string Tuple(std::string_view name, std::initializer_list<float> parts) {
    std::string text(name);
    text += '(';
    for (const float part : parts) {
        if (text.back() != '(') text += ", ";
        text += ShortestText(part);
    }
    text += ')';
    return text;
}

}  // namespace

const char* ToString(ValueKind kind) {
    static constexpr const char* names[] = {"Null",  "Bool",   "Int8",   "UInt8",   "Int16",   "UInt16",    "Int32",
                                            "UInt32", "Int64",  "UInt64", "Float",   "Double",  "Text",      "Enum",
                                            "Colour", "Vector2", "Vector3", "Object", "Collection", "Boxed"};
    const auto index = static_cast<size_t>(kind);
    return index < std::size(names) ? names[index] : "Unknown";
}

std::string ValueType::ToString() const {
    if (IsAny()) return "Any";
    std::string text = engine::ToString(kind);
    if (type) text += "(" + type->Name() + ")";
    return text;
}

std::string_view EnumValue::Name() const {
    const EnumEntry* entry = type ? type->FindEnumerator(number) : nullptr;
    return entry ? std::string_view(entry->name) : std::string_view();
}

bool BoxedValue::operator==(const BoxedValue& other) const {
    if (type != other.type) return false;
    if (!type || !value.has_value() || !other.value.has_value()) return value.has_value() == other.value.has_value();
    return type->Ops()->equals(value, other.value);
}

ValueType Value::Type() const {
    return Visit([this](const auto& stored) -> ValueType {
        using T = std::decay_t<decltype(stored)>;
        if constexpr (std::is_same_v<T, EnumValue> || std::is_same_v<T, BoxedValue>) {
            return {Kind(), stored.type};
        } else if constexpr (std::is_same_v<T, ObjectRef> || std::is_same_v<T, CollectionRef>) {
            const Object* object = stored.Get();
            const TypeInfo& declared = std::is_same_v<T, ObjectRef> ? Object::StaticType() : Collection::StaticType();
            return {Kind(), object ? &object->GetType() : &declared};
        } else {
            return {Kind(), nullptr};
        }
    });
}

std::optional<int64_t> Value::ToSigned() const {
    return std::visit(
        [](const auto& stored) -> std::optional<int64_t> {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, bool>) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, uint64_t>) {
                if (stored > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
                return static_cast<int64_t>(stored);
            } else if constexpr (std::is_integral_v<T>) {
                return static_cast<int64_t>(stored);
            } else if constexpr (std::is_floating_point_v<T>) {
                const double number = stored;
                if (std::trunc(number) != number || number < -kTwoTo63 || number >= kTwoTo63) return std::nullopt;
                return static_cast<int64_t>(number);
            } else if constexpr (std::is_same_v<T, EnumValue>) {
                return stored.number;
            } else {
                return std::nullopt;
            }
        },
        storage_);
}

std::optional<uint64_t> Value::ToUnsigned() const {
    return std::visit(
        [](const auto& stored) -> std::optional<uint64_t> {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, bool>) {
                return std::nullopt;
            } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
                if (stored < 0) return std::nullopt;
                return static_cast<uint64_t>(stored);
            } else if constexpr (std::is_integral_v<T>) {
                return static_cast<uint64_t>(stored);
            } else if constexpr (std::is_floating_point_v<T>) {
                const double number = stored;
                if (std::trunc(number) != number || number < 0 || number >= kTwoTo64) return std::nullopt;
                return static_cast<uint64_t>(number);
            } else if constexpr (std::is_same_v<T, EnumValue>) {
                if (stored.number < 0) return std::nullopt;
                return static_cast<uint64_t>(stored.number);
            } else {
                return std::nullopt;
            }
        },
        storage_);
}

template <class F>
std::optional<F> Value::ToFloating() const {
    return std::visit(
        [](const auto& stored) -> std::optional<F> {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, bool>) {
                return std::nullopt;
            } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
                return ExactFloat<F>(static_cast<int64_t>(stored));
            } else if constexpr (std::is_integral_v<T>) {
                return ExactFloat<F>(static_cast<uint64_t>(stored));
            } else if constexpr (std::is_floating_point_v<T>) {
                if (std::isfinite(stored) && std::fabs(stored) > std::numeric_limits<F>::max()) return std::nullopt;
                return static_cast<F>(stored);
            } else {
                return std::nullopt;
            }
        },
        storage_);
}

template std::optional<float> Value::ToFloating<float>() const;
template std::optional<double> Value::ToFloating<double>() const;

std::optional<int64_t> Value::ToEnumNumber(const TypeInfo& type) const {
    if (const auto* stored = GetIf<EnumValue>()) {
        if (stored->type != &type) return std::nullopt;
        return stored->number;
    }
    if (const auto* text = GetIf<std::string>()) {
        const EnumEntry* entry = type.FindEnumerator(*text);
        if (!entry) return std::nullopt;
        return entry->number;
    }
    if (Kind() == ValueKind::Float || Kind() == ValueKind::Double) return std::nullopt;
    return ToSigned();
}

std::optional<Object*> Value::ToObject(ValueKind refKind) const {
    if (IsNull()) return nullptr;
    if (const auto* collection = GetIf<CollectionRef>()) return collection->ref.Get();
    if (refKind == ValueKind::Object) {
        if (const auto* object = GetIf<ObjectRef>()) return object->Get();
    }
    return std::nullopt;
}

const BoxedValue* Value::ToBoxed(const TypeInfo& type) const {
    const auto* boxed = GetIf<BoxedValue>();
    return boxed && boxed->type == &type ? boxed : nullptr;
}

void Value::FailCast(const ValueType& target) const {
    throw InvalidCastError("cannot convert " + Type().ToString() + " " + ToString() + " to " + target.ToString());
}

bool Value::operator==(const Value& other) const { return storage_ == other.storage_; }

std::string Value::ToString() const {
    return std::visit(
        [](const auto& stored) -> std::string {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                return stored ? "true" : "false";
            } else if constexpr (std::is_integral_v<T>) {
                return std::to_string(stored);
            } else if constexpr (std::is_floating_point_v<T>) {
                return ShortestText(stored);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return "\"" + stored + "\"";
            } else if constexpr (std::is_same_v<T, EnumValue>) {
                const std::string type = stored.type ? stored.type->Name() : "?";
                const std::string_view name = stored.Name();
                return name.empty() ? type + "(" + std::to_string(stored.number) + ")" : type + "." + std::string(name);
            } else if constexpr (std::is_same_v<T, Colour>) {
                return Tuple("Colour", {stored.r, stored.g, stored.b, stored.a});
            } else if constexpr (std::is_same_v<T, Vector2>) {
                return Tuple("", {stored.x, stored.y});
            } else if constexpr (std::is_same_v<T, Vector3>) {
                return Tuple("", {stored.x, stored.y, stored.z});
            } else if constexpr (std::is_same_v<T, ObjectRef>) {
                const Object* object = stored.Get();
                return object ? object->DebugName() : "null";
            } else if constexpr (std::is_same_v<T, CollectionRef>) {
                const Object* object = stored.Get();
                return object ? object->DebugName() : "null";
            } else {
                return stored.type ? stored.type->Ops()->text(stored.value) : "?";
            }
        },
        storage_);
}

}  // namespace engine
