/*
 * Parses scene JSON into nested entries, going from the root list through objects and components
 * to fields and checking each level before the next. Component types and properties are resolved
 * here, so the entries carry pointers instead of names, while field values stay JSON until a
 * component exists to take them. Mistakes carry a Place that gains parts on the way down, and the
 * first one ends the parse.
 */
#include "engine/scene/SceneFile.h"

#include <initializer_list>
#include <optional>
#include <utility>

#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/OwnedRecords.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// Refusing unknown keys matters because most keys are optional: a misspelt "childern" would
// otherwise just lose the children.
void CheckKeys(const JsonValue& json, std::initializer_list<std::string_view> known, const SceneFile::Place& place) {
    for (const auto& [key, value] : json.Members()) {
        bool found = false;
        for (std::string_view name : known) found = found || key == name;
        if (found) continue;
        std::string expected;
        for (std::string_view name : known) expected += (expected.empty() ? "" : ", ") + std::string(name);
        throw SceneFile::Mistake(place, "unknown key '" + std::string(key) + "' (expected " + expected + ")");
    }
}

// The member when present; DecodeError when it has the wrong kind.
std::optional<JsonValue> Member(const JsonValue& json, std::string_view key, bool (JsonValue::*isKind)() const,
                                const char* kindName, const SceneFile::Place& place) {
    std::optional<JsonValue> member = json.Find(key);
    // The kind test is passed as a member function pointer, so one helper serves arrays, objects
    // and flags. An absent key skips it, and the caller keeps its default.
    if (member && !((*member).*isKind)()) {
        throw SceneFile::Mistake(place, "'" + std::string(key) + "' must be " + kindName + ", not " +
                                            member->Excerpt());
    }
    return member;
}

// A file writes every kind but "any", and boxed values only of types that read their text.
bool Writable(const ValueType& type) {
    if (type.kind == ValueKind::Boxed) return type.type && type.type->Ops() && type.type->Ops()->parse;
    // A collection passes whatever its items are; those are judged when the builder fills the
    // list.
    return type.kind != ValueKind::Null;
}

}  // namespace

SceneMistake SceneFile::Mistake(const Place& place, std::string_view problem) {
    std::string where;
    // Empty parts add neither label nor comma: object "Canvas" and field "speed" without a
    // component give "object 'Canvas', field 'speed'".
    const auto add = [&where](const char* label, std::string_view part) {
        if (part.empty()) return;
        where += (where.empty() ? "" : ", ") + std::string(label) + " '" + std::string(part) + "'";
    };
    add("object", place.object);
    add("component", place.component);
    add("field", place.field);
    return SceneMistake(std::string(place.file), std::move(where), std::string(problem));
}

SceneFile SceneFile::Parse(std::string_view text, std::string source) {
    SceneFile file(std::move(source));
    const Place place{file.source_};
    // The lambda lets json be initialised in one step while a parse error is rethrown with the
    // file's name.
    JsonValue json = [&] {
        try {
            return JsonValue::Parse(text);
        } catch (const DecodeError& error) {
            throw Mistake(place, error.what());
        }
    }();
    if (!json.IsObject()) throw Mistake(place, "a scene file is a JSON object, not " + json.Excerpt());
    CheckKeys(json, {"objects"}, place);
    if (const auto objects = Member(json, "objects", &JsonValue::IsArray, "an array", place)) {
        // Roots have an empty parent path and count as depth 1. Without "objects" the file is
        // valid and has no roots.
        for (size_t i = 0; i < objects->Size(); ++i) file.roots_.push_back(file.ReadObject(objects->At(i), "", 1));
    }
    return file;
}

SceneFile::ObjectEntry SceneFile::ReadObject(const JsonValue& json, const std::string& parentPath, size_t depth) const {
    // Stands in for the path until the name is known: a nameless child of "Canvas" is reported as
    // "Canvas/(unnamed)".
    const std::string unnamed = parentPath.empty() ? "(root)" : parentPath + "/(unnamed)";
    if (!json.IsObject()) throw Mistake({source_, unnamed}, "an object entry is a JSON object, not " + json.Excerpt());
    const auto name = json.Find("name");
    if (!name || !name->IsText()) throw Mistake({source_, unnamed}, "an object needs a \"name\" given as text");

    ObjectEntry entry;
    entry.name = name->AsText();
    entry.path = parentPath.empty() ? entry.name : parentPath + "/" + entry.name;
    const Place place{source_, entry.path};
    // Tested before the children are read, so the recursion stops here: an object at depth 100 is
    // accepted, one at 101 refused.
    if (depth > kMaxDepth) throw Mistake(place, Format("objects are nested deeper than {0}", kMaxDepth));
    CheckKeys(json, {"name", "active", "components", "children"}, place);
    if (const auto active = Member(json, "active", &JsonValue::IsBool, "true or false", place)) entry.active = active->AsBool();
    if (const auto components = Member(json, "components", &JsonValue::IsArray, "an array", place)) {
        for (size_t i = 0; i < components->Size(); ++i) entry.components.push_back(ReadComponent(components->At(i), entry.path));
    }
    if (const auto children = Member(json, "children", &JsonValue::IsArray, "an array", place)) {
        // The path grows with each level: a child "Button" of "Canvas" gets "Canvas/Button".
        for (size_t i = 0; i < children->Size(); ++i) entry.children.push_back(ReadObject(children->At(i), entry.path, depth + 1));
    }
    return entry;
}

SceneFile::ComponentEntry SceneFile::ReadComponent(const JsonValue& json, const std::string& objectPath) const {
    Place place{source_, objectPath};
    if (!json.IsObject()) throw Mistake(place, "a component entry is a JSON object, not " + json.Excerpt());
    const auto typeName = json.Find("type");
    if (!typeName || !typeName->IsText()) throw Mistake(place, "a component needs a \"type\" given as text");
    const std::string& name = typeName->AsText();
    // Set as soon as the name is known, so that the mistakes below name the component.
    place.component = name;

    const TypeInfo* type = TypeRegistry::Global().Find(name);
    if (!type) throw Mistake(place, "unknown component type '" + name + "'");
    // SceneBuilder casts what this type creates to Component without checking, so this test must
    // not be dropped.
    if (type->Kind() != TypeKind::Class || !type->IsA(Component::StaticType())) {
        throw Mistake(place, "'" + name + "' is not a component type");
    }
    // The builder calls Create without asking again, so a type that cannot be made has to stop
    // here, before any scene exists.
    if (!type->CanCreate()) throw Mistake(place, "component type '" + name + "' cannot be made by name");
    CheckKeys(json, {"type", "fields"}, place);

    ComponentEntry entry{type, {}};
    if (const auto fields = Member(json, "fields", &JsonValue::IsObject, "an object", place)) {
        for (const auto& [field, value] : fields->Members()) entry.fields.push_back(ReadField(*type, field, value, place));
    }
    return entry;
}

SceneFile::Field SceneFile::ReadField(const TypeInfo& type, std::string_view name, const JsonValue& value,
                                      const Place& component) const {
    // Works on a copy, so one field's name does not stay in the Place used for the next.
    Place place = component;
    place.field = name;
    const PropertyInfo* property = type.FindProperty(name);
    if (!property) throw Mistake(place, "unknown field (" + type.Name() + " has no property of that name)");
    // A held record passes although it is read-only, because the builder fills the record itself
    // and leaves the property alone.
    if (!property->IsWritable() && !OwnedRecords::IsHeldRecord(*property)) throw Mistake(place, "the field is read-only");
    if (!Writable(property->Type())) {
        throw Mistake(place, "a field of type " + property->Type().ToString() + " cannot be written in a scene file");
    }
    return Field{property, value};
}

}  // namespace engine
