#pragma once
// Objects to and from JSON text and BSON bytes, and deep copies through JSON. The objects are
// reflected classes (records, table rows, documents) and the collections of engine/core; their
// form is ObjectJson's. The settings of each operation:
//
//   ToJson(obj)                      compact, enumerations as numbers
//   ToJson(obj, formatting)          the caller's formatting, numbers
//   ToJson(obj, formatting, enums)   the caller's formatting and enumeration form
//   ToJsonWithTypeName(obj)          compact, numbers, "$type" where a run-time type differs from
//                                    the declared one (for the root: from T)
//   ToBson(obj)                      a BSON document, numbers
// FileUtility::SaveToJson writes indented text with enumeration names. Readers take enumerations
// in either form.
//
// BSON has no top-level array: a list travels as a document keyed "0", "1", ... (ToBson of a List,
// FromBsonCollection); a dictionary as a document keyed by its keys' text. ToBson(nullptr) is no
// bytes and FromBson of no bytes is null.
//
// Names from the input never pick an arbitrary class: FromJsonWithTypeName creates only the
// declared class or one of AllowedTypes derived from it, and any other "$type" is an error.
//
// Errors: malformed text or bytes, and content that does not fit the types, throw
// engine::DecodeError (with the library's message, or the member's path); a value with no JSON
// form, or a BSON document the format cannot hold (an unsigned number above 2^63), throws
// engine::ArgumentError. Stateless; safe from any thread for objects no other thread changes.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Collection.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "framework/json/Json.h"
#include "framework/json/ObjectJson.h"

namespace Vantor {

class JsonExtension {
public:
    static std::string ToJson(const engine::Object& obj);
    static std::string ToJson(const engine::Object& obj, JsonFormatting formatting);
    static std::string ToJson(const engine::Object& obj, JsonFormatting formatting, JsonEnums enums);
    template <class T>
    static std::string ToJsonWithTypeName(const T& obj) {
        return ToJsonWithTypeName(obj, T::StaticType());
    }
    static std::string ToJsonWithTypeName(const engine::Object& obj, const engine::TypeInfo& declared);
    // The text of a tree, as the settings say.
    static std::string Dump(const JsonNode& node, JsonFormatting formatting);

    // The generic tree; a leading byte-order mark is skipped.
    static JsonNode FromJson(std::string_view json);
    // A new object of a class that its TypeInfo can create.
    static std::unique_ptr<engine::Object> FromJson(std::string_view json, const engine::TypeInfo& type);
    template <class T>
    static std::unique_ptr<T> FromJson(std::string_view json) {
        auto obj = std::make_unique<T>();
        PopulateFromJson(*obj, json);
        return obj;
    }
    template <class T>
    static std::unique_ptr<T> FromJsonWithTypeName(std::string_view json) {
        return Downcast<T>(FromJsonWithTypeName(json, T::StaticType()));
    }
    static std::unique_ptr<engine::Object> FromJsonWithTypeName(std::string_view json, const engine::TypeInfo& declared);
    static void PopulateFromJson(engine::Object& obj, std::string_view json);

    static std::vector<std::uint8_t> ToBson(const engine::Object* obj);
    static std::unique_ptr<engine::Object> FromBson(std::span<const std::uint8_t> data, const engine::TypeInfo& type);
    template <class T>
    static std::unique_ptr<T> FromBson(std::span<const std::uint8_t> data) {
        if (data.empty()) return nullptr;
        auto obj = std::make_unique<T>();
        PopulateFromBson(*obj, data);
        return obj;
    }
    // A list from a document keyed "0", "1", ...
    template <class C>
    static std::unique_ptr<C> FromBsonCollection(std::span<const std::uint8_t> data) {
        static_assert(std::is_base_of_v<engine::Collection, C>, "FromBsonCollection reads into a collection");
        return FromBson<C>(data);
    }
    static std::vector<std::uint8_t> ToBsonDictionary(const engine::Collection& dictionary);
    template <class D>
    static std::unique_ptr<D> FromBsonDictionary(std::span<const std::uint8_t> data) {
        static_assert(std::is_base_of_v<engine::Collection, D>, "FromBsonDictionary reads into a collection");
        return FromBson<D>(data);
    }
    static void PopulateFromBson(engine::Object& obj, std::span<const std::uint8_t> data);

    // A deep copy through compact JSON: what the JSON form does not carry is not copied.
    template <class T>
    static std::unique_ptr<T> Clone(const T& obj) {
        return FromJson<T>(ToJson(obj));
    }

private:
    template <class T>
    static std::unique_ptr<T> Downcast(std::unique_ptr<engine::Object> obj) {
        return std::unique_ptr<T>(static_cast<T*>(obj.release()));  // the declared type guarantees T
    }
};

}  // namespace Vantor
