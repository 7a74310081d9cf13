#include "framework/binding/DefaultConverter.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/TypeInfo.h"
#include "engine/device/SystemLocale.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextTrim.h"

namespace Vantor {
namespace {

using engine::Culture;
using engine::Value;
using engine::ValueKind;
using engine::ValueType;

bool IsOfType(const Value& value, const ValueType& type) {
    const ValueType own = value.Type();
    if (own == type) return true;
    const bool reference = type.kind == ValueKind::Object || type.kind == ValueKind::Collection;
    if (!reference || (own.kind != ValueKind::Object && own.kind != ValueKind::Collection)) return false;
    const engine::Object* object = nullptr;
    if (const auto* ref = value.GetIf<engine::ObjectRef>()) object = ref->Get();
    if (const auto* ref = value.GetIf<engine::CollectionRef>()) object = ref->Get();
    return !object || !type.type || object->IsA(*type.type);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

template <class T, class S>
std::optional<T> FitInteger(S number) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(number);
    } else {
        if (!std::in_range<T>(number)) return std::nullopt;
        return static_cast<T>(number);
    }
}

template <class T>
std::optional<T> FitFloating(double number) {
    if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(number);
    } else {
        if (std::isnan(number)) return std::nullopt;
        const double rounded = std::nearbyint(number);  // half to even, the default rounding mode
        constexpr double low = static_cast<double>(std::numeric_limits<T>::min());
        constexpr double beyond = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
        // beyond is exact for every width: max + 1 is a power of two, and for 64 bits the cast
        // already rounds max up to it.
        if (rounded < low || rounded >= beyond) return std::nullopt;
        return static_cast<T>(rounded);
    }
}

template <class T>
std::optional<T> ParseNumber(std::string_view text, const Culture& culture) {
    if constexpr (std::is_floating_point_v<T>) {
        const std::optional<double> number = engine::NumberParse::Floating(text, culture);
        if (!number) return std::nullopt;
        return static_cast<T>(*number);
    } else if constexpr (std::is_signed_v<T>) {
        const std::optional<int64_t> number = engine::NumberParse::Signed(text, culture);
        if (!number) return std::nullopt;
        return FitInteger<T>(*number);
    } else {
        const std::optional<uint64_t> number = engine::NumberParse::Unsigned(text, culture);
        if (!number) return std::nullopt;
        return FitInteger<T>(*number);
    }
}

// T is an integer or floating-point type other than bool.
template <class T>
std::optional<T> ToNumber(const Value& value, const Culture& culture) {
    return value.Visit([&](const auto& stored) -> std::optional<T> {
        using S = std::decay_t<decltype(stored)>;
        if constexpr (std::is_same_v<S, bool>) {
            return static_cast<T>(stored ? 1 : 0);
        } else if constexpr (std::is_integral_v<S>) {
            return FitInteger<T>(stored);
        } else if constexpr (std::is_floating_point_v<S>) {
            return FitFloating<T>(stored);
        } else if constexpr (std::is_same_v<S, std::string>) {
            return ParseNumber<T>(stored, culture);
        } else if constexpr (std::is_same_v<S, engine::EnumValue>) {
            return FitInteger<T>(stored.number);
        } else {
            return std::nullopt;
        }
    });
}

std::optional<bool> ToBool(const Value& value) {
    return value.Visit([&](const auto& stored) -> std::optional<bool> {
        using S = std::decay_t<decltype(stored)>;
        if constexpr (std::is_same_v<S, bool>) {
            return stored;
        } else if constexpr (std::is_arithmetic_v<S>) {
            return stored != 0;
        } else if constexpr (std::is_same_v<S, std::string>) {
            const std::string_view text = engine::TrimWhiteSpace(stored);
            if (EqualsIgnoringCase(text, "True")) return true;
            if (EqualsIgnoringCase(text, "False")) return false;
            return std::nullopt;
        } else {
            return std::nullopt;
        }
    });
}

std::optional<std::string> ToText(const Value& value, const Culture& culture) {
    return value.Visit([&](const auto& stored) -> std::optional<std::string> {
        using S = std::decay_t<decltype(stored)>;
        std::string text;
        if constexpr (std::is_same_v<S, bool>) {
            return std::string(stored ? "True" : "False");
        } else if constexpr (std::is_floating_point_v<S>) {
            engine::NumberFormat::AppendFloating(text, stored, std::is_same_v<S, float>, "", culture);
            return text;
        } else if constexpr (std::is_integral_v<S> && std::is_signed_v<S>) {
            engine::NumberFormat::AppendSigned(text, stored, static_cast<int>(sizeof(S) * 8), "", culture);
            return text;
        } else if constexpr (std::is_integral_v<S>) {
            engine::NumberFormat::AppendUnsigned(text, stored, "", culture);
            return text;
        } else if constexpr (std::is_same_v<S, engine::EnumValue>) {
            const std::string_view name = stored.Name();
            return name.empty() ? std::to_string(stored.number) : std::string(name);
        } else if constexpr (std::is_same_v<S, engine::BoxedValue>) {
            return stored.type->Ops()->text(stored.value);
        } else {
            return std::nullopt;
        }
    });
}

std::optional<Value> ToEnum(const Value& value, const engine::TypeInfo& type) {
    if (const auto* text = value.GetIf<std::string>()) {
        const engine::EnumEntry* entry = type.FindEnumerator(engine::TrimWhiteSpace(*text));
        if (!entry) return std::nullopt;
        return Value(engine::EnumValue{&type, entry->number});
    }
    if (value.Kind() == ValueKind::Float || value.Kind() == ValueKind::Double) return std::nullopt;
    const std::optional<int64_t> number = ToNumber<int64_t>(value, Culture::Invariant());
    if (!number) return std::nullopt;
    return Value(engine::EnumValue{&type, *number});
}

std::optional<Value> ToBoxed(const Value& value, const engine::TypeInfo& type) {
    const auto* text = value.GetIf<std::string>();
    const auto parse = type.Ops() ? type.Ops()->parse : nullptr;
    if (!text || !parse) return std::nullopt;
    return parse(engine::TrimWhiteSpace(*text));
}

template <class T>
std::optional<Value> Wrap(std::optional<T> converted) {
    if (!converted) return std::nullopt;
    return Value(std::move(*converted));
}

std::optional<Value> ConvertTo(const Value& value, const ValueType& type, const Culture& culture) {
    return engine::VisitKind(type.kind, [&](auto tag) -> std::optional<Value> {
        using T = typename decltype(tag)::Payload;
        if constexpr (std::is_same_v<T, bool>) {
            return Wrap(ToBool(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Wrap(ToNumber<T>(value, culture));
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Wrap(ToText(value, culture));
        } else if constexpr (std::is_same_v<T, engine::EnumValue>) {
            return type.type ? ToEnum(value, *type.type) : std::nullopt;
        } else if constexpr (std::is_same_v<T, engine::BoxedValue>) {
            return type.type ? ToBoxed(value, *type.type) : std::nullopt;
        } else {
            return std::nullopt;
        }
    });
}

}  // namespace

Value DefaultConverter::Convert(const Value& value, const ValueType& targetType) const {
    if (value.IsNull() || targetType.IsAny() || IsOfType(value, targetType)) return value;
    return ConvertIn(value, targetType, engine::SystemLocale::Current().GetCulture());
}

Value DefaultConverter::ConvertIn(const Value& value, const ValueType& targetType, const Culture& culture) {
    if (value.IsNull() || targetType.IsAny() || IsOfType(value, targetType)) return value;
    std::optional<Value> converted = ConvertTo(value, targetType, culture);
    if (!converted) {
        throw engine::InvalidCastError("cannot convert " + value.ToString() + " to " + targetType.ToString());
    }
    return std::move(*converted);
}

}  // namespace Vantor
