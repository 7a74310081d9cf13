#pragma once
// Small reflective and random helpers: identifiers, secure random numbers, dotted property paths
// over the engine's property tables ("NpcAction.CurFavoraty"), and a swap.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"
#include "framework/utility/Guid.h"

namespace Vantor {

class Utility {
public:
    static Guid GenerateGuid();
    static std::string GenerateGuidString();
    // Four bytes of the system's cryptographic random source as a little-endian signed integer;
    // any value, negative ones included.
    static std::int32_t GenerateRandomInt32();

    // Walks the path by property types; nullptr at the first segment it cannot find.
    static const engine::PropertyInfo* FindProperty(const engine::TypeInfo& type, std::string_view propertyName);
    // Walk the path from the object's run-time type, each value being the object for the next
    // segment. A null obj or a null object on the way: ArgumentNullError "obj is null"; an empty
    // path: ArgumentNullError "propertyName is null"; a segment without property: ArgumentError
    // "Failed to find property {0} in {1}" (segment, type).
    static engine::Value GetPropertyValue(const engine::Object* obj, std::string_view propertyName);
    // Sets the last segment on the object reached; returns true.
    static bool SetPropertyValue(engine::Object* obj, std::string_view propertyName, const engine::Value& value);

    template <class T>
    static void Swap(T& lhs, T& rhs) {
        using std::swap;
        swap(lhs, rhs);
    }
};

}  // namespace Vantor
