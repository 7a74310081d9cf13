#include "framework/utility/Utility.h"

#include <array>

#include "engine/core/Error.h"
#include "engine/crypto/Crypto.h"
#include "engine/text/Format.h"

namespace Vantor {
namespace {

std::string_view NextSegment(std::string_view& path) {
    const std::size_t dot = path.find('.');
    const std::string_view segment = path.substr(0, dot);
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    return segment;
}

const engine::PropertyInfo& RequireProperty(const engine::Object& object, std::string_view segment) {
    const engine::PropertyInfo* property = object.GetType().FindProperty(segment);
    if (!property) {
        throw engine::ArgumentError(engine::Format("Failed to find property {0} in {1}", segment, object.GetType().Name()));
    }
    return *property;
}

void CheckArguments(const engine::Object* obj, std::string_view propertyName) {
    if (!obj) throw engine::ArgumentNullError("obj is null");
    if (propertyName.empty()) throw engine::ArgumentNullError("propertyName is null");
}

// The object that holds the last segment of the path; path is left holding that segment.
const engine::Object& WalkToLast(const engine::Object& obj, std::string_view& path) {
    const engine::Object* current = &obj;
    std::string_view segment = NextSegment(path);
    while (!path.empty()) {
        const engine::Value value = RequireProperty(*current, segment).Get(*current);
        const auto next = value.TryGet<engine::Object*>();
        if (!next) {
            std::string_view rest = path;
            throw engine::ArgumentError(
                engine::Format("Failed to find property {0} in {1}", NextSegment(rest), value.Type().ToString()));
        }
        if (!*next) throw engine::ArgumentNullError("obj is null");
        current = *next;
        segment = NextSegment(path);
    }
    path = segment;
    return *current;
}

}  // namespace

Guid Utility::GenerateGuid() { return Guid::NewGuid(); }

std::string Utility::GenerateGuidString() { return GenerateGuid().ToString(); }

std::int32_t Utility::GenerateRandomInt32() {
    std::array<std::uint8_t, 4> bytes;
    engine::Crypto::FillRandom(bytes);
    const std::uint32_t number = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                 static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return static_cast<std::int32_t>(number);
}

const engine::PropertyInfo* Utility::FindProperty(const engine::TypeInfo& type, std::string_view propertyName) {
    const engine::TypeInfo* current = &type;
    const engine::PropertyInfo* property = nullptr;
    while (!propertyName.empty()) {
        if (!current) return nullptr;
        property = current->FindProperty(NextSegment(propertyName));
        if (!property) return nullptr;
        current = property->Type().type;
    }
    return property;
}

engine::Value Utility::GetPropertyValue(const engine::Object* obj, std::string_view propertyName) {
    CheckArguments(obj, propertyName);
    std::string_view path = propertyName;
    const engine::Object& holder = WalkToLast(*obj, path);
    return RequireProperty(holder, path).Get(holder);
}

bool Utility::SetPropertyValue(engine::Object* obj, std::string_view propertyName, const engine::Value& value) {
    CheckArguments(obj, propertyName);
    std::string_view path = propertyName;
    engine::Object& holder = const_cast<engine::Object&>(WalkToLast(*obj, path));
    RequireProperty(holder, path).Set(holder, value);
    return true;
}

}  // namespace Vantor
