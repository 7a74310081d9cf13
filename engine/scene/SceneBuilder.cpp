/*
 * Turns a parsed scene file into runtime objects in two passes: the first makes the objects and
 * components, the second reads each JSON value by its field's type and sets it, so a reference may
 * name an object listed later in the file. The readers throw when a value does not fit, and the
 * layers above add where it happened: item, record field, then object and component. Build comes
 * first and drops the scene on failure; the roots stay inactive until Activate gives them their
 * flags.
 */
#include "engine/scene/SceneBuilder.h"

#include <array>
#include <cmath>
#include <exception>
#include <type_traits>

#include "engine/core/Collection.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/OwnedRecords.h"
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

// Being noreturn, it lets callers use a value straight after the check, with no fallback return.
[[noreturn]] void Expected(std::string_view what, const JsonValue& json) {
    throw DecodeError("expected " + std::string(what) + ", got " + json.Excerpt());
}

// Integers as they are, so that the field's own conversion can tell 300 from a byte.
Value ReadNumber(const JsonValue& json) {
    if (!json.IsNumber()) Expected("a number", json);
    if (json.IsInteger()) {
        // A whole number that does not fit int64, such as 9223372036854775808 (one past its
        // maximum), goes on to the unsigned read. The dereference there relies on IsInteger
        // meaning that one of the two fits.
        if (const auto number = json.AsInt64()) return Value(*number);
        return Value(*json.AsUInt64());
    }
    // Positions and sizes are worked with, not just stored: NaN and the infinities stop here.
    if (!std::isfinite(json.AsDouble())) Expected("a finite number", json);
    return Value(json.AsDouble());
}

float ReadFloat(const JsonValue& json) {
    // Going through ReadNumber keeps the finite check; a number that the conversion to float
    // refuses is reported, not stored.
    const auto number = ReadNumber(json).TryGet<float>();
    if (!number) Expected("a number that fits a float", json);
    return *number;
}

template <size_t N>
std::array<float, N> ReadFloats(const JsonValue& json, std::string_view what) {
    // The length must match exactly: [1, 2, 3] is refused for a Vector2, not cut short.
    if (!json.IsArray() || json.Size() != N) Expected(what, json);
    std::array<float, N> numbers{};
    for (size_t i = 0; i < N; ++i) {
        const JsonValue item = json.At(i);
        // An item of the wrong kind is reported against the whole vector, so the message shows the
        // expected form; ReadFloat would speak of the item alone.
        if (!item.IsNumber()) Expected(what, json);
        numbers[i] = ReadFloat(item);
    }
    return numbers;
}

constexpr std::string_view kColourForms = "a colour: [r, g, b], [r, g, b, a] from 0 to 1, \"#RRGGBB\" or \"#RRGGBBAA\"";

Colour ReadColour(const JsonValue& json) {
    if (json.IsText()) {
        if (const auto colour = Colour::FromHex(json.AsText())) return *colour;
        Expected(kColourForms, json);
    }
    if (!json.IsArray() || (json.Size() != 3 && json.Size() != 4)) Expected(kColourForms, json);
    // Alpha starts at 1, so a three-item array gives an opaque colour: [1, 0.5, 0] becomes (1,
    // 0.5, 0, 1).
    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 0; i < json.Size(); ++i) {
        const JsonValue item = json.At(i);
        if (!item.IsNumber()) Expected(kColourForms, json);
        channels[i] = ReadFloat(item);
        // Both ends are allowed. Channels are not scaled, so [255, 128, 0] fails at its first
        // item.
        if (!(channels[i] >= 0 && channels[i] <= 1)) Expected(kColourForms, json);
    }
    return Colour{channels[0], channels[1], channels[2], channels[3]};
}

EnumValue ReadEnum(const JsonValue& json, const TypeInfo& type) {
    // The names are gathered before any check because both failures below list them. An
    // enumerator's number is refused even when it is valid; only its name is read.
    std::string names;
    for (const EnumEntry& entry : type.Enumerators()) names += (names.empty() ? "" : ", ") + entry.name;
    const std::string wanted = "one of " + type.Name() + "'s names (" + names + ")";
    if (!json.IsText()) Expected(wanted, json);
    const EnumEntry* entry = type.FindEnumerator(json.AsText());
    if (!entry) Expected(wanted, json);
    return EnumValue{&type, entry->number};
}

// Walks one name per pass. For "Canvas/Title" the first pass takes characters 0 to 5 and sets
// start to 7; the second finds no slash, takes the rest and sets start to 13, past the size of 12,
// which ends the loop. The first child of a matching name is final: if two roots are called A and
// only the second has a child B, "A/B" finds nothing.
SceneObject* FindByPath(const Scene& scene, std::string_view path) {
    SceneObject* found = nullptr;
    size_t start = 0;
    // The test is <= so that an empty last name is still looked at: in "Canvas/" start reaches 7,
    // equal to the size, and the empty name gives null. An empty path ends the same way on the
    // first pass.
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

// "Canvas/Title#Label": the component of that type on the object.
Value ReadComponentReference(const SceneObject& object, const std::string& path, std::string_view typeName,
                             const TypeInfo& target) {
    const std::string name(typeName);
    const TypeInfo* type = TypeRegistry::Global().Find(name);
    if (!type || !type->IsA(Component::StaticType())) throw DecodeError("'" + name + "' is not a component type");
    // The field's type is checked before the object is searched, so a component of the wrong class
    // is reported as such even when the object has one.
    if (!type->IsA(target)) throw DecodeError("a " + name + " is no " + target.Name());
    Component* component = object.Find(*type);
    if (!component) throw DecodeError("the object at \"" + path + "\" has no " + name + " component");
    return Value(component);
}

Value ReadReference(const JsonValue& json, const TypeInfo& target, const Scene& scene) {
    if (json.IsNull()) return Value(nullptr);
    if (!json.IsText()) Expected("the path of an object in the scene, or null", json);
    const std::string_view text = json.AsText();
    const size_t hash = text.find('#');
    // Split at the first '#': "Canvas/Title#Label" gives the path "Canvas/Title" and the type name
    // "Label". Without one, hash is npos and substr takes the whole text.
    const std::string path(text.substr(0, hash));
    SceneObject* object = FindByPath(scene, path);
    if (!object) throw DecodeError("no object at path \"" + path + "\" in this scene");
    if (hash != std::string_view::npos) return ReadComponentReference(*object, path, text.substr(hash + 1), target);
    // A field typed as SceneObject or one of its bases takes the object itself. To put a component
    // in a field of such a base class, the file has to use the "#" form, which is why that form is
    // handled first.
    if (SceneObject::StaticType().IsA(target)) return Value(object);
    if (target.IsA(Component::StaticType())) {
        // The field's own type picks the component here, so the path alone is enough.
        Component* component = object->Find(target);
        if (!component) throw DecodeError("the object at \"" + path + "\" has no " + target.Name() + " component");
        return Value(component);
    }
    throw DecodeError("a path names an object or a component, and this field holds a " + target.Name());
}

Value ReadBoxed(const JsonValue& json, const TypeInfo& type) {
    // SceneFile has already refused component fields whose type has no parser, but it does not
    // look at list items or record fields, so the test is needed here too.
    const auto parse = type.Ops() ? type.Ops()->parse : nullptr;
    if (!parse) throw DecodeError("a value of type " + type.Name() + " cannot be written in a scene file");
    const std::string wanted = "a " + type.Name() + " as text";
    if (!json.IsText()) Expected(wanted, json);
    std::optional<Value> value = parse(json.AsText());
    if (!value) Expected(wanted, json);
    return std::move(*value);
}

Value ReadValue(const JsonValue& json, const ValueType& type, const Scene& scene) {
    // VisitKind turns the runtime kind into a compile-time payload type, and one branch is
    // compiled for each. Numbers leave here as read; fitting them to the field is left to the
    // property's setter.
    return VisitKind(type.kind, [&](auto kind) -> Value {
        using T = typename decltype(kind)::Payload;
        // This has to come before the arithmetic branch, because bool is an arithmetic type too
        // and would be read as a number.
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
        } else if constexpr (std::is_same_v<T, BoxedValue>) {
            return ReadBoxed(json, *type.type);
        } else {
            // A list whose items are lists ends here as well, since only SetList fills collections
            // and it reads its items through this function.
            throw DecodeError("a value of type " + type.ToString() + " cannot be written in a scene file");
        }
    });
}

// The owner's own list behind a list field: a List, or another list of known items that a
// property fills by copying (an observable list).
Collection& ListOf(const PropertyInfo& property, const Object& owner) {
    // The reference returned outlives this local Value, so it depends on the owner keeping the
    // list itself alive.
    const Value current = property.Get(owner);
    const auto* ref = current.GetIf<CollectionRef>();
    Collection* list = ref ? ref->Get() : nullptr;
    if (!list || list->IsDictionary() || list->ItemType().IsAny()) {
        throw DecodeError("this collection is not a list of known items, so a scene file cannot fill it");
    }
    return *list;
}

// Declared ahead because records nest: SetField can lead to FillRecord, which calls SetField again
// for lists and records inside the record.
void SetField(const PropertyInfo& property, Object& owner, const JsonValue& json, const Scene& scene);

// The record's fields from a JSON object of them, written in place.
void FillRecord(Object& record, const JsonValue& json, const Scene& scene) {
    if (!json.IsObject()) Expected("an object of the record's fields", json);
    for (const auto& [name, value] : json.Members()) {
        // Keys are looked up here because SceneFile checks only the component's own fields and
        // keeps what is inside them as JSON. Fields the JSON does not mention keep the values the
        // record was made with.
        const PropertyInfo* field = record.GetType().FindProperty(name);
        if (!field || !(field->IsWritable() || OwnedRecords::IsHeldRecord(*field))) {
            throw DecodeError("'" + std::string(name) + "' is no writable field of " + record.GetType().Name());
        }
        if (field->Type().kind != ValueKind::Collection && !OwnedRecords::IsHeldRecord(*field)) {
            field->Set(record, ReadValue(value, field->Type(), scene));
            continue;
        }
        // A mistake inside a list or a record says where in it; the field comes first.
        try {
            SetField(*field, record, value, scene);
        } catch (const std::exception& error) {
            // The prefixes pile up from the inside out, so a mistake deep down reads as a trail:
            // 'setters': item 0: 'value': and then the problem.
            throw DecodeError("'" + std::string(name) + "': " + error.what());
        }
    }
}

// Each item a JSON object of the record's fields, made in the list and filled in place.
void FillRecords(Collection& list, const JsonValue& json, const Scene& scene) {
    // The file's items replace the ones the component started with. Records are made in the
    // owner's list itself and no setter is called, so a failure leaves the list partly filled;
    // Build then discards the whole scene.
    list.Clear();
    for (size_t i = 0; i < json.Size(); ++i) {
        const JsonValue item = json.At(i);
        try {
            if (!item.IsObject()) Expected("an object of the record's fields", item);
            // AddNewItem puts the new record in the list before it is filled, and the list goes on
            // owning it; the pointer is only borrowed for the fill.
            FillRecord(*list.AddNewItem(Value()).As<Object*>(), item, scene);
        } catch (const std::exception& error) {
            throw DecodeError(Format("item {0}: {1}", i, error.what()));
        }
    }
}

void SetList(const PropertyInfo& property, Object& owner, const JsonValue& json, const Scene& scene) {
    if (!json.IsArray()) Expected("an array", json);
    // Needed even when the setter is used below, because the list in place is what tells the item
    // type. A property that holds no list therefore fails here.
    Collection& list = ListOf(property, owner);
    const ValueType itemType = list.ItemType();
    if (OwnedRecords::HoldsRecords(itemType)) {
        FillRecords(list, json, scene);
        return;
    }
    // All items are read before the setter runs, so a bad item leaves the owner's list as it was.
    std::vector<Value> items;
    items.reserve(json.Size());
    for (size_t i = 0; i < json.Size(); ++i) {
        try {
            items.push_back(ReadValue(json.At(i), itemType, scene));
        } catch (const DecodeError& error) {
            throw DecodeError(Format("item {0}: {1}", i, error.what()));
        }
    }
    // The array lives only until this function returns, so the setter has to copy the items out
    // during the call and must not keep the pointer.
    const ItemArray array(std::move(items));
    property.Set(owner, Value(&array));
}

// A record the owner holds, made first where the owner holds it through an empty pointer.
void SetHeldRecord(const PropertyInfo& property, Object& owner, const JsonValue& json, const Scene& scene) {
    // A record that already exists is reused, so the fields the JSON leaves out keep their values.
    Object* record = property.Get(owner).As<Object*>();
    if (!record && property.CanCreate()) record = property.Create(owner).As<Object*>();
    if (!record) throw DecodeError("holds no " + property.Type().type->Name() + " to fill");
    FillRecord(*record, json, scene);
}

void SetField(const PropertyInfo& property, Object& owner, const JsonValue& json, const Scene& scene) {
    if (property.Type().kind == ValueKind::Collection) {
        SetList(property, owner, json, scene);
    } else if (OwnedRecords::IsHeldRecord(property)) {
        SetHeldRecord(property, owner, json, scene);
    } else {
        property.Set(owner, ReadValue(json, property.Type(), scene));
    }
}

}  // namespace

Scene& SceneBuilder::Build(std::string sceneName) {
    if (scene_) throw InvalidOperationError("SceneBuilder::Build runs once");
    scene_ = &runtime_.CreateScene(std::move(sceneName));
    try {
        for (const SceneFile::ObjectEntry& root : file_.Roots()) {
            SceneObject& object = runtime_.CreateObject(root.name, *scene_);
            // Switched off before MakeTree attaches anything, so the whole tree below stays
            // dormant and the children can take their own flags at once.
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
    // Roots come to life in file order. The list is cleared afterwards, so a second call does
    // nothing.
    for (const auto& [root, active] : roots_) root->SetActiveSelf(active);
    roots_.clear();
}

void SceneBuilder::Discard() {
    // There is nothing to remove before Build or after a Build that failed, since scene_ is null
    // in both cases.
    if (!scene_) return;
    runtime_.Discard(*scene_);
    scene_ = nullptr;
    // Both lists point at objects the runtime has just discarded, so they must not outlive the
    // scene.
    roots_.clear();
    made_.clear();
}

// Attaches an object's components in file order, then goes down into its children. The recursion
// is bounded by the depth limit that SceneFile applied while parsing.
void SceneBuilder::MakeTree(const SceneFile::ObjectEntry& entry, SceneObject& object) {
    for (const SceneFile::ComponentEntry& component : entry.components) {
        try {
            std::unique_ptr<Object> instance = component.type->Create();
            // Ownership moves from the Object pointer to a Component pointer. The cast is
            // unchecked and relies on SceneFile having let in only types derived from Component.
            Component& attached = object.Attach(std::unique_ptr<Component>(static_cast<Component*>(instance.release())));
            // Keeps addresses of entries inside the SceneFile, which must therefore stay alive and
            // unchanged until the fields are set.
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
    // Fields are set in the order of the entry's list, so a setter sees the fields before its own
    // already in place.
    for (const SceneFile::Field& field : made.entry->fields) {
        const PropertyInfo& property = *field.property;
        try {
            SetField(property, *made.component, field.value, *scene_);
        } catch (const std::exception& error) {
            throw SceneFile::Mistake({file_.Source(), made.object->path, made.entry->type->Name(), property.Name()},
                                     error.what());
        }
    }
    // Runs after the last field, so that a rule can span several of them, and also for a component
    // whose entry sets none. The problem names the field to blame itself.
    if (const auto problem = made.component->CheckFields()) {
        throw SceneFile::Mistake({file_.Source(), made.object->path, made.entry->type->Name(), problem->field},
                                 problem->problem);
    }
}

}  // namespace engine
