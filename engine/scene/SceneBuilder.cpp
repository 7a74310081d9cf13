#include "engine/scene/SceneBuilder.h"

#include <array>
#include <exception>
#include <type_traits>

#include "engine/core/Collection.h"
#include "engine/core/List.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

// Carries a list field's items to its setter, so lists are written like every other field.
class ItemArray final : public Collection {
public:
    explicit ItemArray(std::vector<Value> items) : items_(std::move(items)) {}
    size_t Count() const override { return items_.size(); }
    Value At(size_t index) const override {
        if (index >= items_.size()) throw ArgumentError(Format("no item {0}", index));
        return items_[index];
    }

private:
    std::vector<Value> items_;
};

[[noreturn]] void Expected(std::string_view what, const JsonValue& json) {
    throw DecodeError("expected " + std::string(what) + ", got " + json.Excerpt());
}

// Integers as they are, so that the field's own conversion can tell 300 from a byte.
Value ReadNumber(const JsonValue& json) {
    if (!json.IsNumber()) Expected("a number", json);
    if (json.IsInteger()) {
        if (const auto number = json.AsInt64()) return Value(*number);
        return Value(*json.AsUInt64());
    }
    return Value(json.AsDouble());
}

float ReadFloat(const JsonValue& json) {
    const auto number = ReadNumber(json).TryGet<float>();
    if (!number) Expected("a number that fits a float", json);
    return *number;
}

template <size_t N>
std::array<float, N> ReadFloats(const JsonValue& json, std::string_view what) {
    if (!json.IsArray() || json.Size() != N) Expected(what, json);
    std::array<float, N> numbers{};
    for (size_t i = 0; i < N; ++i) {
        const JsonValue item = json.At(i);
        if (!item.IsNumber()) Expected(what, json);
        numbers[i] = ReadFloat(item);
    }
    return numbers;
}

constexpr std::string_view kColourForms = "a colour: [r, g, b], [r, g, b, a] from 0 to 1, \"#RRGGBB\" or \"#RRGGBBAA\"";

std::optional<Colour> ParseHexColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        int byte = 0;
        for (size_t j = i; j < i + 2; ++j) {
            const char c = text[j];
            const int digit = c >= '0' && c <= '9' ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) return std::nullopt;
            byte = byte * 16 + digit;
        }
        channels[channel] = static_cast<float>(byte) / 255.0f;
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

Colour ReadColour(const JsonValue& json) {
    if (json.IsText()) {
        if (const auto colour = ParseHexColour(json.AsText())) return *colour;
        Expected(kColourForms, json);
    }
    if (!json.IsArray() || (json.Size() != 3 && json.Size() != 4)) Expected(kColourForms, json);
    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 0; i < json.Size(); ++i) {
        const JsonValue item = json.At(i);
        if (!item.IsNumber()) Expected(kColourForms, json);
        channels[i] = ReadFloat(item);
        if (!(channels[i] >= 0 && channels[i] <= 1)) Expected(kColourForms, json);
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

EnumValue ReadEnum(const JsonValue& json, const TypeInfo& type) {
    std::string names;
    for (const EnumEntry& entry : type.Enumerators()) names += (names.empty() ? "" : ", ") + entry.name;
    const std::string wanted = "one of " + type.Name() + "'s names (" + names + ")";
    if (!json.IsText()) Expected(wanted, json);
    const EnumEntry* entry = type.FindEnumerator(json.AsText());
    if (!entry) Expected(wanted, json);
    return EnumValue{&type, entry->number};
}

SceneObject* FindByPath(const Scene& scene, std::string_view path) {
    SceneObject* found = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view name = path.substr(start, end - start);
        if (name.empty()) return nullptr;
        SceneObject* next = nullptr;
        const size_t count = found ? found->ChildCount() : scene.RootCount();
        for (size_t i = 0; i < count && !next; ++i) {
            SceneObject& candidate = found ? found->ChildAt(i) : scene.RootAt(i);
            if (candidate.Name() == name) next = &candidate;
        }
        if (!next) return nullptr;
        found = next;
        start = end + 1;
    }
    return found;
}

Value ReadReference(const JsonValue& json, const TypeInfo& target, const Scene& scene) {
    if (json.IsNull()) return Value(nullptr);
    if (!json.IsText()) Expected("the path of an object in the scene, or null", json);
    const std::string& path = json.AsText();
    SceneObject* object = FindByPath(scene, path);
    if (!object) throw DecodeError("no object at path \"" + path + "\" in this scene");
    if (SceneObject::StaticType().IsA(target)) return Value(object);
    if (target.IsA(Component::StaticType())) {
        Component* component = object->Find(target);
        if (!component) throw DecodeError("the object at \"" + path + "\" has no " + target.Name() + " component");
        return Value(component);
    }
    throw DecodeError("a path names an object or a component, and this field holds a " + target.Name());
}

Value ReadValue(const JsonValue& json, const ValueType& type, const Scene& scene) {
    return VisitKind(type.kind, [&](auto kind) -> Value {
        using T = typename decltype(kind)::Payload;
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.IsBool()) Expected("true or false", json);
            return Value(json.AsBool());
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ReadNumber(json);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.IsText()) Expected("text", json);
            return Value(json.AsText());
        } else if constexpr (std::is_same_v<T, EnumValue>) {
            return Value(ReadEnum(json, *type.type));
        } else if constexpr (std::is_same_v<T, Colour>) {
            return Value(ReadColour(json));
        } else if constexpr (std::is_same_v<T, Vector2>) {
            const auto xy = ReadFloats<2>(json, "a vector [x, y]");
            return Value(Vector2{xy[0], xy[1]});
        } else if constexpr (std::is_same_v<T, Vector3>) {
            const auto xyz = ReadFloats<3>(json, "a vector [x, y, z]");
            return Value(Vector3{xyz[0], xyz[1], xyz[2]});
        } else if constexpr (std::is_same_v<T, ObjectRef>) {
            return ReadReference(json, *type.type, scene);
        } else {
            throw DecodeError("a value of type " + type.ToString() + " cannot be written in a scene file");
        }
    });
}

// The item type of a list field, read from the component's own list.
ValueType ItemTypeOf(const PropertyInfo& property, const Component& component) {
    const Value current = property.Get(component);
    const auto* ref = current.GetIf<CollectionRef>();
    const auto* list = ref ? ObjectCast<ListBase>(ref->Get()) : nullptr;
    if (!list) throw DecodeError("this collection is not a List field, so a scene file cannot fill it");
    return list->ItemType();
}

void SetList(const PropertyInfo& property, Component& component, const JsonValue& json, const Scene& scene) {
    if (!json.IsArray()) Expected("an array", json);
    const ValueType itemType = ItemTypeOf(property, component);
    std::vector<Value> items;
    items.reserve(json.Size());
    for (size_t i = 0; i < json.Size(); ++i) {
        try {
            items.push_back(ReadValue(json.At(i), itemType, scene));
        } catch (const DecodeError& error) {
            throw DecodeError(Format("item {0}: {1}", i, error.what()));
        }
    }
    const ItemArray array(std::move(items));
    property.Set(component, Value(&array));
}

}  // namespace

Scene& SceneBuilder::Build(std::string sceneName) {
    if (scene_) throw InvalidOperationError("SceneBuilder::Build runs once");
    scene_ = &runtime_.CreateScene(std::move(sceneName));
    try {
        for (const SceneFile::ObjectEntry& root : file_.Roots()) {
            SceneObject& object = runtime_.CreateObject(root.name, *scene_);
            object.SetActiveSelf(false);  // held until Activate
            roots_.emplace_back(&object, root.active);
            MakeTree(root, object);
        }
        for (const Made& made : made_) SetFields(made);
    } catch (...) {
        runtime_.Discard(*scene_);
        scene_ = nullptr;
        throw;
    }
    return *scene_;
}

void SceneBuilder::Activate() {
    for (const auto& [root, active] : roots_) root->SetActiveSelf(active);
    roots_.clear();
}

void SceneBuilder::Discard() {
    if (!scene_) return;
    runtime_.Discard(*scene_);
    scene_ = nullptr;
    roots_.clear();
    made_.clear();
}

void SceneBuilder::MakeTree(const SceneFile::ObjectEntry& entry, SceneObject& object) {
    for (const SceneFile::ComponentEntry& component : entry.components) {
        try {
            std::unique_ptr<Object> instance = component.type->Create();
            Component& attached = object.Attach(std::unique_ptr<Component>(static_cast<Component*>(instance.release())));
            made_.push_back(Made{&component, &entry, &attached});
        } catch (const std::exception& error) {
            throw SceneFile::Mistake({file_.Source(), entry.path, component.type->Name()},
                                     std::string("could not be made: ") + error.what());
        }
    }
    for (const SceneFile::ObjectEntry& childEntry : entry.children) {
        SceneObject& child = object.CreateChild(childEntry.name);
        child.SetActiveSelf(childEntry.active);
        MakeTree(childEntry, child);
    }
}

void SceneBuilder::SetFields(const Made& made) const {
    for (const SceneFile::Field& field : made.entry->fields) {
        const PropertyInfo& property = *field.property;
        try {
            if (property.Type().kind == ValueKind::Collection) {
                SetList(property, *made.component, field.value, *scene_);
            } else {
                property.Set(*made.component, ReadValue(field.value, property.Type(), *scene_));
            }
        } catch (const std::exception& error) {
            throw SceneFile::Mistake({file_.Source(), made.object->path, made.entry->type->Name(), property.Name()},
                                     error.what());
        }
    }
}

}  // namespace engine
