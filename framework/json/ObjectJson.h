#pragma once
// The JSON form of reflected objects, read off the engine's property tables: the one walk behind
// JsonExtension's text and BSON forms.
//
// Writing: an object is a JSON object of its properties in table order (the root class's first),
// under their names; a property whose "json" metadata is false is left out. Null references and
// null texts are written as null. Numbers are numbers (a float as the shortest text that reads
// back as the same float), enumerations numbers or names as the settings say (a number when the
// value has no name), DateTime the ISO-8601 text "yyyy-MM-ddTHH:mm:ss[.fffffff]" with "Z" for a
// universal and the offset for a local value, TimeSpan "[-][d.]hh:mm:ss[.fffffff]". A list is an
// array; a dictionary an object whose member names are the keys' text (decimal numbers,
// enumerator names).
//
// Reading fills an existing object: each property named in the JSON is set through its setter; a
// property the JSON does not name keeps its value; read-only values and unknown members are
// skipped. An object or collection property is filled in place: a null member leaves it as it is,
// and an owned one that is absent (an empty smart pointer) is made first. A dictionary takes each
// member, set by key; a list is replaced by the array's items. Readers accept enumerations as
// names or numbers whatever the settings.
//
// Input that does not fit the types (a text where a number belongs, an unknown enumerator, a key
// that is not a number, nesting deeper than kMaxDepth) throws engine::DecodeError naming the
// member's path; a value with no JSON form on writing (a colour, a vector, a cycle) throws
// engine::ArgumentError.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"
#include "framework/json/Json.h"

namespace Vantor {

class ObjectJson {
public:
    static constexpr int kMaxDepth = 64;
    using Visitor = std::function<void(const engine::Object&)>;

    // declared: the type the object's place declares; with typeNames, "$type" is written when the
    // object's own type differs.
    static JsonNode Write(const engine::Object& object, const JsonSettings& settings,
                          const engine::TypeInfo* declared = nullptr);
    static JsonNode WriteValue(const engine::Value& value, const JsonSettings& settings);
    // The form of an object that sits depth levels down in a larger form written in parts
    // (kMaxDepth counts from that form's root); the object's own "$type" is not written. visit
    // sees each object and collection written, the object first.
    static JsonNode WritePart(const engine::Object& object, const JsonSettings& settings, int depth,
                              const Visitor& visit);
    // Whether the property is in the JSON form, and the member name of a dictionary key.
    static bool InJson(const engine::PropertyInfo& property);
    static std::string KeyText(const engine::Value& key);

    static void Populate(engine::Object& object, const JsonNode& node, const JsonSettings& settings);
    // A new object of the declared class, filled from the node. With typeNames, a "$type" member
    // picks the class instead; it must be in AllowedTypes and derive from the declared class.
    static std::unique_ptr<engine::Object> Create(const JsonNode& node, const engine::TypeInfo& declared,
                                                  const JsonSettings& settings);
};

}  // namespace Vantor
