/*
 * Turns reflected objects into JsonNode trees and fills objects from such trees by recursion over
 * their property tables. The static members at the end each make a Writer or Reader for a single
 * call, so nesting depth and error path start fresh. Writer goes from Object to Value and back for
 * every nested reference, with Collection as the branch for lists and dictionaries. Reader goes
 * from Object through Property to Scalar for plain values, or back to Object for references. Both
 * count levels against kMaxDepth. Reader also keeps the path of open members, from which Fail
 * builds its DecodeError.
 */
#include "framework/json/ObjectJson.h"

#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Collection.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "framework/json/AllowedTypes.h"

namespace Vantor {
namespace {

using engine::ValueKind;

constexpr const char* kTypeMember = "$type";
// Serves writing; Reader parses date-times with DateTime::TryParseIso, so a changed format must
// remain one that function accepts.
constexpr std::string_view kDateTimeFormat = "yyyy-MM-ddTHH:mm:ss.FFFFFFFK";

// These kinds are filled in place by recursion when read, while the others become a Value handed
// to a setter.
bool IsReference(ValueKind kind) { return kind == ValueKind::Object || kind == ValueKind::Collection; }

bool IsSigned(ValueKind kind) {
    return kind == ValueKind::Int8 || kind == ValueKind::Int16 || kind == ValueKind::Int32 || kind == ValueKind::Int64;
}

bool IsUnsigned(ValueKind kind) {
    return kind == ValueKind::UInt8 || kind == ValueKind::UInt16 || kind == ValueKind::UInt32 ||
           kind == ValueKind::UInt64;
}

const engine::TypeInfo& DateTimeType() { return engine::TypeOf<engine::DateTime>(); }
const engine::TypeInfo& TimeSpanType() { return engine::TypeOf<engine::TimeSpan>(); }

// The double whose shortest text is the float's, so a file says 0.1 and not 0.100000001490116.
double ReadableDouble(float value) {
    // The shortest text of a float, sign and exponent included, is about 15 characters, so 32
    // leave room and the to_chars result needs no error check.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // Starts as the plain widening because from_chars leaves its target untouched when it fails.
    double readable = value;
    std::from_chars(text, written.ptr, readable);
    // Going through decimal text and double rounds twice, so the result is used only if it narrows
    // back to the same float. For 0.1f the text is "0.1", the double 0.1 narrows to 0.1f, and 0.1
    // is written. NaN compares unequal to itself and takes the plain widening.
    return static_cast<float>(readable) == value ? readable : static_cast<double>(value);
}

const char* NodeKind(const JsonNode& node) { return node.type_name(); }

class Writer {
public:
    // depth is the number of levels already above the first object. The settings and the visitor
    // are held by reference and pointer, so both must outlive the Writer.
    explicit Writer(const JsonSettings& settings, int depth = 0, const ObjectJson::Visitor* visit = nullptr)
        : settings_(settings), visit_(visit), depth_(depth) {}

    // The level is counted before the visitor runs, and the visitor runs before any member is
    // written, so parents are seen ahead of their children. Collections leave before the "$type"
    // step and therefore carry no type name. A null declared also suppresses the name.
    JsonNode Object(const engine::Object& object, const engine::TypeInfo* declared) {
        const Depth depth(*this);
        if (visit_) (*visit_)(object);
        if (const auto* collection = engine::ObjectCast<engine::Collection>(&object)) return Collection(*collection);
        // Made an object explicitly: a default node is null, and an object without written
        // properties must still come out as {}.
        JsonNode node = JsonNode::object();
        const engine::TypeInfo& type = object.GetType();
        if (settings_.typeNames && declared && &type != declared) node[kTypeMember] = type.Name();
        type.ForEachProperty([&](const engine::PropertyInfo& property) {
            // The property's declared type goes along, so a nested object of a derived class is
            // recognised as differing and gets its "$type".
            if (ObjectJson::InJson(property)) node[property.Name()] = Value(property.Get(object), property.Type().type);
        });
        return node;
    }

    // Picks the JSON form at compile time for each alternative a Value can hold. The order of the
    // branches matters: bool is an integral type too, and without its earlier branch true would be
    // written as 1.
    JsonNode Value(const engine::Value& value, const engine::TypeInfo* declared) {
        return value.Visit([&](const auto& stored) -> JsonNode {
            using T = std::decay_t<decltype(stored)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, float>) {
                return ReadableDouble(stored);
            } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
                return stored;
            } else if constexpr (std::is_integral_v<T>) {
                // Widening keeps the signedness, so a uint64_t above the int64_t range is not
                // turned into a negative number.
                if constexpr (std::is_signed_v<T>) return static_cast<int64_t>(stored);
                else return static_cast<uint64_t>(stored);
            } else if constexpr (std::is_same_v<T, engine::EnumValue>) {
                const std::string_view name = stored.Name();
                if (settings_.enums == JsonEnums::Names && !name.empty()) return std::string(name);
                return stored.number;
            } else if constexpr (std::is_same_v<T, engine::ObjectRef> || std::is_same_v<T, engine::CollectionRef>) {
                // A null reference is written as null, which Reader::Property takes as "leave the
                // property alone".
                const engine::Object* object = stored.Get();
                if (!object) return nullptr;
                return Object(*object, declared);
            } else {
                // The inner test is compile-time because the type field is read from BoxedValue
                // alone. A boxed value of another type falls through to the throw, as does any
                // alternative without a branch above.
                if constexpr (std::is_same_v<T, engine::BoxedValue>) {
                    if (stored.type == &DateTimeType()) return value.As<engine::DateTime>().ToString(kDateTimeFormat);
                    if (stored.type == &TimeSpanType()) return value.As<engine::TimeSpan>().ToString();
                }
                throw engine::ArgumentError("no JSON form for a value of type " + value.Type().ToString());
            }
        });
    }

private:
    // Holds one level for the lifetime of a scope. Starting from depth 0, the root is level 1,
    // level 64 still passes and level 65 throws, which also ends a cycle before it exhausts the
    // stack. A list or dictionary takes a level of its own. When the constructor throws, the
    // destructor does not run and the count stays raised; that is harmless because the exception
    // abandons the whole Writer.
    struct Depth {
        explicit Depth(Writer& writer) : writer_(writer) {
            if (++writer_.depth_ > ObjectJson::kMaxDepth) {
                throw engine::ArgumentError("JSON form nested deeper than " + std::to_string(ObjectJson::kMaxDepth) +
                                            " levels (does an object refer to itself?)");
            }
        }
        ~Depth() { --writer_.depth_; }
        Writer& writer_;
    };

    // Reached through Object, which has already counted the level and called the visitor. The item
    // type is passed to Value as the declared type, so items of derived classes get a "$type".
    JsonNode Collection(const engine::Collection& collection) {
        const engine::TypeInfo* itemType = collection.ItemType().type;
        if (collection.IsDictionary()) {
            // Appended without the tree's walk over the members for each key (the square of the
            // size for thousands of them): a dictionary's keys are distinct, and so are their texts.
            JsonNode node = JsonNode::object();
            // Direct access to the member storage skips the duplicate check of operator[], so two
            // equal key texts would both end up in the object.
            JsonNode::object_t& members = node.get_ref<JsonNode::object_t&>();
            members.reserve(collection.Count());
            collection.ForEach([&](const engine::Value& key, const engine::Value& item) {
                members.emplace_back(ObjectJson::KeyText(key), Value(item, itemType));
            });
            return node;
        }
        // An explicit array keeps an empty list as [] instead of null.
        JsonNode node = JsonNode::array();
        collection.ForEach([&](const engine::Value&, const engine::Value& item) { node.push_back(Value(item, itemType)); });
        return node;
    }

    const JsonSettings& settings_;
    const ObjectJson::Visitor* visit_;
    int depth_;
};

class Reader {
public:
    explicit Reader(const JsonSettings& settings) : settings_(settings) {}

    // The class is settled and checked against the declared one before anything is constructed.
    // Object then repeats the "$type" check, which a freshly made object of the named class
    // passes.
    std::unique_ptr<engine::Object> Create(const JsonNode& node, const engine::TypeInfo& declared) {
        const engine::TypeInfo* type = &declared;
        if (settings_.typeNames && node.is_object()) {
            if (const auto named = node.find(kTypeMember); named != node.end()) {
                type = AllowedType(*named);
                if (!type->IsA(declared)) Fail("type " + type->Name() + " is not a " + declared.Name());
            }
        }
        std::unique_ptr<engine::Object> object = type->Create();
        if (!object) {
            // Failure to make the declared class is reported as the caller's ArgumentError;
            // failure to make another class, which the JSON chose, is a DecodeError.
            if (type == &declared) throw engine::ArgumentError(declared.Name() + " cannot be created");
            Fail("type " + type->Name() + " cannot be created");
        }
        Object(*object, node);
        return object;
    }

    // Members are applied in the order of the JSON, not of the property table, so setters run in
    // that order. An error partway leaves the members already applied in the target.
    void Object(engine::Object& target, const JsonNode& node) {
        const Depth depth(*this);
        // Comes before the is_object test because a list is read from an array.
        if (auto* collection = engine::ObjectCast<engine::Collection>(&target)) {
            Collection(*collection, node);
            return;
        }
        const engine::TypeInfo& type = target.GetType();
        if (!node.is_object()) Fail("expected an object for " + type.Name() + ", found " + NodeKind(node));
        // Without typeNames, "$type" gets no check and is treated like any other member name.
        if (settings_.typeNames) CheckTypeName(target, node);
        for (const auto& [name, member] : node.items()) {
            const engine::PropertyInfo* property = type.FindProperty(name);
            if (!property || !ObjectJson::InJson(*property)) continue;
            const Segment segment(*this, name);
            Property(target, *property, member);
        }
    }

private:
    // The JSON kind, not the property's, decides which Value results; fitting it to the property
    // is left to the setter or collection, whose InvalidCastError the callers turn into a
    // DecodeError. The wanted type matters here just for date-time and time span texts and for the
    // message.
    engine::Value Scalar(const JsonNode& node, const engine::ValueType& type) const {
        switch (node.type()) {
            case JsonNode::value_t::null: return engine::Value();
            case JsonNode::value_t::boolean: return node.get<bool>();
            case JsonNode::value_t::number_integer: return node.get<int64_t>();
            case JsonNode::value_t::number_unsigned: return node.get<uint64_t>();
            case JsonNode::value_t::number_float: return node.get<double>();
            case JsonNode::value_t::string: {
                const auto& text = node.get_ref<const std::string&>();
                if (type.kind == ValueKind::Boxed && type.type == &DateTimeType()) {
                    const auto parsed = engine::DateTime::TryParseIso(text);
                    if (!parsed) Fail("\"" + text + "\" is not a date-time");
                    return *parsed;
                }
                if (type.kind == ValueKind::Boxed && type.type == &TimeSpanType()) {
                    const auto parsed = engine::TimeSpan::TryParse(text);
                    if (!parsed) Fail("\"" + text + "\" is not a time span");
                    return *parsed;
                }
                // Enumerator names pass through here as plain text too.
                return engine::Value(std::string(text));
            }
            // Arrays and objects end here, since a scalar place cannot take them. Fail does not
            // return, so no value is needed after the switch.
            default: Fail(std::string("expected a value of type ") + type.ToString() + ", found " + NodeKind(node));
        }
    }

    // Same counting as in Writer, but the error goes through Fail and so names the member where
    // the limit was passed.
    struct Depth {
        explicit Depth(Reader& reader) : reader_(reader) {
            if (++reader_.depth_ > ObjectJson::kMaxDepth) {
                reader_.Fail("nested deeper than " + std::to_string(ObjectJson::kMaxDepth) + " levels");
            }
        }
        ~Depth() { --reader_.depth_; }
        Reader& reader_;
    };

    // A step of the member path that errors name: a member's name, which the node being read
    // holds for as long as the step is open, or with none an item's index. The text is made only
    // for an error.
    struct Step {
        const std::string* name;
        size_t index;
    };

    // Keeps one path step open while a member or item is read. Fail composes its text before the
    // stack unwinds, so the steps are all still there when it runs.
    struct Segment {
        Segment(Reader& reader, const std::string& name) : reader_(reader) { reader_.path_.push_back({&name, 0}); }
        Segment(Reader& reader, std::string&& name) = delete;  // the step would outlive the name
        Segment(Reader& reader, size_t index) : reader_(reader) { reader_.path_.push_back({nullptr, index}); }
        ~Segment() { reader_.path_.pop_back(); }
        Reader& reader_;
    };

    // References are filled through the object they point to, so a property without a setter can
    // still have its object read.
    void Property(engine::Object& target, const engine::PropertyInfo& property, const JsonNode& member) {
        if (IsReference(property.Type().kind)) {
            if (member.is_null()) return;
            engine::Object* current = property.Get(target).As<engine::Object*>();
            if (!current) {
                // An absent object can be filled only if the property is able to make one;
                // otherwise the member has no place to go.
                if (!property.CanCreate()) Fail("no object to fill");
                current = property.Create(target).As<engine::Object*>();
            }
            Object(*current, member);
            return;
        }
        // Tested before Scalar, so a read-only property is skipped even when its member has a
        // shape that Scalar would refuse.
        if (!property.IsWritable()) return;
        engine::Value value = Scalar(member, property.Type());
        // Only the cast error is translated; other exceptions from a setter reach the caller
        // unchanged.
        try {
            property.Set(target, std::move(value));
        } catch (const engine::InvalidCastError& error) {
            Fail(error.what());
        }
    }

    // The two shapes treat old content differently: a dictionary is not cleared first, while a
    // list is emptied and rebuilt. Object items are made by the collection and then filled through
    // the returned pointer, which is why a null item is refused: it offers nothing to fill.
    void Collection(engine::Collection& target, const JsonNode& node) {
        const engine::ValueType itemType = target.ItemType();
        const bool objects = IsReference(itemType.kind);
        if (target.IsDictionary()) {
            if (!node.is_object()) Fail(std::string("expected an object for a dictionary, found ") + NodeKind(node));
            const engine::ValueType keyType = target.KeyType();
            for (const auto& [name, member] : node.items()) {
                const Segment segment(*this, name);
                const engine::Value key = Key(name, keyType);
                if (objects) {
                    if (member.is_null()) Fail("a dictionary of objects holds no null items");
                    Object(*target.AddNewItem(key).As<engine::Object*>(), member);
                } else {
                    SetItem(target, key, Scalar(member, itemType));
                }
            }
            return;
        }
        if (!node.is_array()) Fail(std::string("expected an array for a list, found ") + NodeKind(node));
        // Follows the array check, so a node of the wrong kind leaves the list as it was. An error
        // in a later item does not bring the old items back.
        target.Clear();
        size_t index = 0;
        for (const JsonNode& member : node) {
            const Segment segment(*this, index++);
            if (objects) {
                if (member.is_null()) Fail("a list of objects holds no null items");
                // A list has no keys, so an empty Value stands in the key's place.
                Object(*target.AddNewItem(engine::Value()).As<engine::Object*>(), member);
            } else {
                try {
                    target.AddItem(Scalar(member, itemType));
                } catch (const engine::InvalidCastError& error) {
                    Fail(error.what());
                }
            }
        }
    }

    // Called while the key's Segment is open, so a refused item is reported under its key.
    void SetItem(engine::Collection& target, const engine::Value& key, const engine::Value& item) {
        try {
            target.SetItem(key, item);
        } catch (const engine::InvalidCastError& error) {
            Fail(error.what());
        }
    }

    // Reverses ObjectJson::KeyText. An enumeration key is tried as a number first and otherwise
    // passed on as a name, so "7" becomes the number 7 and "Red" stays text.
    engine::Value Key(const std::string& text, const engine::ValueType& keyType) const {
        if (keyType.kind == ValueKind::Text) return engine::Value(std::string(text));
        if (IsSigned(keyType.kind) || IsUnsigned(keyType.kind) || keyType.kind == ValueKind::Enum) {
            int64_t number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            // The whole text must be consumed: "12a" parses as 12 but stops before the "a", and is
            // refused as an integer key. An empty text fails as well.
            if (error == std::errc() && end == text.data() + text.size()) return number;
            if (keyType.kind == ValueKind::Enum) return engine::Value(std::string(text));
            Fail("the key \"" + text + "\" is not a number");
        }
        Fail("keys of type " + keyType.ToString() + " cannot be read");
    }

    // The name from the JSON is looked up in AllowedTypes and nowhere else, so input cannot select
    // a class outside that table.
    const engine::TypeInfo* AllowedType(const JsonNode& name) const {
        if (!name.is_string()) Fail("$type is not a text");
        const auto& text = name.get_ref<const std::string&>();
        const engine::TypeInfo* type = AllowedTypes::Find(text);
        if (!type) Fail("type " + text + " is not allowed");
        return type;
    }

    // An existing object cannot change its class, so the named type must be exactly the target's
    // own; even a derived class is refused. A missing "$type" is accepted.
    void CheckTypeName(const engine::Object& target, const JsonNode& node) const {
        const auto named = node.find(kTypeMember);
        if (named == node.end()) return;
        const engine::TypeInfo* type = AllowedType(*named);
        if (type != &target.GetType()) Fail("a " + type->Name() + " cannot be read into the " + target.GetType().Name() + " here");
    }

    // Joins the open steps with dots: member "items", index 2 and member "name" give "JSON
    // items.2.name: " before the message. With no step open the place is called "root".
    [[noreturn]] void Fail(const std::string& what) const {
        std::string path;
        for (const Step& step : path_) {
            if (!path.empty()) path += '.';
            path += step.name ? *step.name : std::to_string(step.index);
        }
        throw engine::DecodeError("JSON " + (path.empty() ? std::string("root") : path) + ": " + what);
    }

    // Held by reference, so the settings must outlive the Reader.
    const JsonSettings& settings_;
    std::vector<Step> path_;
    int depth_ = 0;
};

}  // namespace

JsonNode ObjectJson::Write(const engine::Object& object, const JsonSettings& settings, const engine::TypeInfo* declared) {
    return Writer(settings).Object(object, declared);
}

// With depth 10 the object counts as level 11. The null declared type omits the object's own
// "$type", while nested objects can still get theirs.
JsonNode ObjectJson::WritePart(const engine::Object& object, const JsonSettings& settings, int depth,
                               const Visitor& visit) {
    return Writer(settings, depth, &visit).Object(object, nullptr);
}

// Absent metadata, or metadata that yields no bool, counts as included. Writer and Reader both ask
// here, so an excluded property is neither written nor set from input.
bool ObjectJson::InJson(const engine::PropertyInfo& property) {
    const engine::Value* json = property.Meta("json");
    return !json || json->TryGet<bool>().value_or(true);
}

// Takes no settings: an enumeration key is written by name whenever it has one, even if
// enumeration values are written as numbers. An unnamed one becomes its number, which Reader::Key
// turns back into a number.
std::string ObjectJson::KeyText(const engine::Value& key) {
    if (const auto* text = key.GetIf<std::string>()) return *text;
    if (IsSigned(key.Kind())) return std::to_string(key.As<int64_t>());
    if (IsUnsigned(key.Kind())) return std::to_string(key.As<uint64_t>());
    if (const auto* enumValue = key.GetIf<engine::EnumValue>()) {
        return enumValue->Name().empty() ? std::to_string(enumValue->number) : std::string(enumValue->Name());
    }
    throw engine::ArgumentError("no JSON form for a dictionary key of type " + key.Type().ToString());
}

// No declared type is known here, so an object passed as the value gets no "$type" at the top.
JsonNode ObjectJson::WriteValue(const engine::Value& value, const JsonSettings& settings) {
    return Writer(settings).Value(value, nullptr);
}

// Not transactional: when a DecodeError is thrown, the object keeps what was set before it.
void ObjectJson::Populate(engine::Object& object, const JsonNode& node, const JsonSettings& settings) {
    Reader(settings).Object(object, node);
}

std::unique_ptr<engine::Object> ObjectJson::Create(const JsonNode& node, const engine::TypeInfo& declared,
                                                   const JsonSettings& settings) {
    return Reader(settings).Create(node, declared);
}

}  // namespace Vantor
