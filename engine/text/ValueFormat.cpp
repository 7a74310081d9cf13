#include "engine/text/ValueFormat.h"

#include <type_traits>

#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {
namespace {

// The kinds the formatter has no form of its own for: vectors and colours through the formatter, so
// their numbers follow the culture; references and other boxed values in their debug form.
bool AppendValue(const void* object, std::string& out, std::string_view spec, const Culture& culture) {
    const Value& value = *static_cast<const Value*>(object);
    if (const auto* v = value.GetIf<Vector2>()) {
        AppendFormat(out, culture, "({0}, {1})", v->x, v->y);
    } else if (const auto* v = value.GetIf<Vector3>()) {
        AppendFormat(out, culture, "({0}, {1}, {2})", v->x, v->y, v->z);
    } else if (const auto* c = value.GetIf<Colour>()) {
        AppendFormat(out, culture, "Colour({0}, {1}, {2}, {3})", c->r, c->g, c->b, c->a);
    } else if (const auto* ref = value.GetIf<ObjectRef>(); ref && !ref->Get()) {
        // A dead reference writes nothing, like a null value.
    } else if (const auto* ref = value.GetIf<CollectionRef>(); ref && !ref->Get()) {
    } else {
        out += value.ToString();
    }
    return spec.empty();
}

}  // namespace

FormatArg ToFormatArg(const Value& value) {
    return value.Visit([&value](const auto& stored) -> FormatArg {
        using T = std::decay_t<decltype(stored)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
            return FormatArg();
        } else if constexpr (std::is_arithmetic_v<T>) {
            return stored;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::string_view(stored);
        } else if constexpr (std::is_same_v<T, EnumValue>) {
            const std::string_view name = stored.Name();
            return name.empty() ? FormatArg(stored.number) : FormatArg(name);
        } else {
            if constexpr (std::is_same_v<T, BoxedValue>) {
                if (const auto* date = std::any_cast<DateTime>(&stored.value)) return *date;
                if (const auto* span = std::any_cast<TimeSpan>(&stored.value)) return *span;
            }
            return FormatArg(&value, &AppendValue);
        }
    });
}

}  // namespace engine
