#pragma once
// SceneFile: a scene as data, read from JSON and checked against the type registry before anything
// of it is built (SceneBuilder builds it). The format, every key but "name" and "type" optional:
//
//   {
//     "objects": [
//       {
//         "name": "Canvas",
//         "active": true,
//         "components": [
//           { "type": "Panel", "fields": { "title": "Hello", "mood": "Happy", "tint": "#FF8000" } }
//         ],
//         "children": [ { "name": "Button", "active": false, "components": [], "children": [] } ]
//       }
//     ]
//   }
//
// A field is a writable property of the component's class, and its value is written by the
// property's type: true or false; numbers (an integer field takes integers that fit it); text;
// an enumeration by enumerator name; a colour as [r, g, b] or [r, g, b, a] from 0 to 1, or
// "#RRGGBB" or "#RRGGBBAA"; vectors as [x, y] and [x, y, z]; a list field (List.h, or any list a
// property fills by copying, such as an observable list) as an array of its items; a reference to
// a scene object or to a component by the path of its object from the scene's roots
// ("Canvas/Panel/Button", the first object of each name), or null; a value of a registered value
// type that reads its text (DateTime as ISO text, TimeSpan as "d.hh:mm:ss") as that text. A
// reference to a component whose field does not say its type names it after a "#"
// ("Canvas/Title#Label"). A list of records it owns (std::shared_ptr of a class other than a scene
// object or component, OwnedRecords.h) takes an object per item, whose keys are the record's
// writable fields, written as above, lists and records included, and a record held as a member
// takes one such object:
//   "configs": [{"worker": "Tasks/Preload", "weight": 2}, {"worker": "Tasks/Login", "after": ["Tasks"]}]
//   "style": {"setters": [{"targetPath": "fontSize", "value": {"valueType": "Integer", "intValue": 30}}]}
// Fields of other boxed value types, and of any value, cannot be written in a file.
//
// Parse checks the structure, that each component type is registered, is a component and can be
// made by name, and that each field names a writable property of a kind a file can write. Values
// are checked when the scene is built, against the component itself. Mistakes are SceneMistakes
// (DecodeErrors) whose message names the file, the object's path, the component and the field.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/scene/SceneMistake.h"

namespace engine {

class PropertyInfo;
class TypeInfo;

class SceneFile {
public:
    struct Field {
        const PropertyInfo* property;
        JsonValue value;
    };
    struct ComponentEntry {
        const TypeInfo* type;
        std::vector<Field> fields;
    };
    struct ObjectEntry {
        std::string name;
        std::string path;  // from the scene's roots, for messages
        bool active = true;
        std::vector<ComponentEntry> components;
        std::vector<ObjectEntry> children;
    };
    // Where a mistake is; empty parts are left out of the message.
    struct Place {
        std::string_view file = {};
        std::string_view object = {};
        std::string_view component = {};
        std::string_view field = {};
    };

    // Deeper trees are refused, so bad input cannot exhaust the stack of the recursive walks.
    static constexpr size_t kMaxDepth = 100;

    // source names the file in messages.
    static SceneFile Parse(std::string_view text, std::string source);

    const std::string& Source() const { return source_; }
    const std::vector<ObjectEntry>& Roots() const { return roots_; }

    // "<file>: object 'Canvas/Panel', component 'Mover', field 'speed': <problem>"
    static SceneMistake Mistake(const Place& place, std::string_view problem);

private:
    explicit SceneFile(std::string source) : source_(std::move(source)) {}
    ObjectEntry ReadObject(const JsonValue& json, const std::string& parentPath, size_t depth) const;
    ComponentEntry ReadComponent(const JsonValue& json, const std::string& objectPath) const;
    Field ReadField(const TypeInfo& type, std::string_view name, const JsonValue& value, const Place& place) const;

    std::string source_;
    std::vector<ObjectEntry> roots_;
};

}  // namespace engine
