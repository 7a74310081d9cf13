#pragma once
// TypeInfo: what the reflection layer knows about one registered type.
// - A class: its base, an optional factory, its property table (name -> value type, getter,
//   optional setter) and its events (name -> subscribing and unsubscribing by name). Lookups by
//   property or event name go through the base chain, own entries first.
// - An enumeration: its enumerators (name <-> number).
// - A value type (boxed in Value): equality, a text form, and where the type has one, a reader of
//   that text (scene fields and the value converters read such values from text).
// TypeInfos are built once, by the registration macros of TypeBuilder.h, and never change after;
// reading them is safe from any thread. A class's property block runs on the first look at its
// properties or events, so property types may name classes whose registration has not run yet.
// FindProperty looks a name up by hash, in an index of the whole chain made on its first call.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Value.h"

namespace engine {

enum class TypeKind : uint8_t { Class, Enum, ValueType };

class PropertyInfo {
public:
    using Getter = std::function<Value(const Object&)>;
    using Setter = std::function<void(Object&, Value&&)>;
    using Creator = std::function<Value(Object&)>;

    PropertyInfo(std::string name, ValueType type, const TypeInfo& owner, Getter getter, Setter setter,
                 Creator creator = nullptr, bool holdsMember = false);

    const std::string& Name() const { return name_; }
    const ValueType& Type() const { return type_; }
    // The class that declared the property.
    const TypeInfo& Owner() const { return *owner_; }
    bool IsWritable() const { return static_cast<bool>(setter_); }

    // ArgumentError when target is not an Owner(); Set also throws InvalidCastError when the value
    // does not convert to the property's type and InvalidOperationError when it is read-only.
    Value Get(const Object& target) const;
    void Set(Object& target, const Value& value) const;
    // The same, with a text moved into the property, not copied.
    void Set(Object& target, Value&& value) const;

    // A property that owns the object or collection it refers to (a member held by value or
    // through a smart pointer) hands out references only. Where the owner holds it through a
    // pointer that may be empty, Create puts a new default instance there, replacing the old one,
    // and returns the reference to it; InvalidOperationError where it cannot.
    bool CanCreate() const { return static_cast<bool>(creator_); }
    // The property reads an object its owner holds as a member, by value or through a smart
    // pointer (TypeBuilder::Field), not one it only refers to.
    bool HoldsMember() const { return holdsMember_; }
    Value Create(Object& target) const;

    // Data the layers above attach to a property (a record field's place in its wire and JSON
    // forms, an editor hint): nullptr when the key was never set.
    const Value* Meta(std::string_view key) const;
    void SetMeta(std::string key, Value value);

private:
    void CheckTarget(const Object& target) const;

    std::string name_;
    ValueType type_;
    const TypeInfo* owner_;
    Getter getter_;
    Setter setter_;
    Creator creator_;
    bool holdsMember_;
    std::vector<std::pair<std::string, Value>> meta_;
};

// An event of a class, found by name. A subscriber by name is an ordinary subscriber of the
// event, under its dispatch rule, that gets the arguments as values (EventArgument), in order.
// The class raises the event typed, as before: with nobody subscribed by name it converts and
// allocates nothing.
class EventInfo {
public:
    using Subscriber = std::function<SubscriptionHandle(Object&, EventHandler)>;
    using Unsubscriber = std::function<bool(Object&, SubscriptionHandle)>;

    EventInfo(std::string name, const TypeInfo& owner, Subscriber subscribe, Unsubscriber unsubscribe);

    const std::string& Name() const { return name_; }
    // The class that declared the event.
    const TypeInfo& Owner() const { return *owner_; }

    // ArgumentError when target is not an Owner(); Subscribe also throws ArgumentNullError for an
    // empty handler. Unsubscribe returns whether the subscription was there.
    SubscriptionHandle Subscribe(Object& target, EventHandler handler) const;
    bool Unsubscribe(Object& target, SubscriptionHandle handle) const;

private:
    std::string name_;
    const TypeInfo* owner_;
    Subscriber subscribe_;
    Unsubscriber unsubscribe_;
};

// How an argument of an event reaches a subscriber by name: as the value it converts to, an
// object as a reference to it (a collection as a collection reference, whatever class the event
// declares). A type of a layer above that Value cannot hold specialises this next to its
// declaration.
template <class A>
struct EventArgument {
    static Value ToValue(const A& argument) {
        if constexpr (std::is_base_of_v<Object, A>) {
            if (const Collection* collection = ObjectCast<Collection>(&argument)) return Value(collection);
            return Value(&argument);
        } else {
            static_assert(ValueConvertible<A>, "an event argument without a value form: specialise EventArgument");
            return Value(argument);
        }
    }
};

struct EnumEntry {
    std::string name;
    int64_t number;
};

class TypeInfo {
public:
    using Factory = std::unique_ptr<Object> (*)();
    using Describer = void (*)(TypeInfo&);
    struct ValueOps {
        bool (*equals)(const std::any&, const std::any&);
        std::string (*text)(const std::any&);
        // Reads a value from text; nullptr when the type registered no reader.
        std::optional<Value> (*parse)(std::string_view text) = nullptr;
    };

    TypeInfo(std::string name, TypeKind kind, const TypeInfo* base = nullptr);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& Name() const { return name_; }
    TypeKind Kind() const { return kind_; }
    const TypeInfo* Base() const { return base_; }
    // This type, or derived from it.
    bool IsA(const TypeInfo& other) const;

    // Classes.
    bool CanCreate() const { return factory_ != nullptr; }
    // A new default instance, or nullptr for an abstract class or one without a default constructor.
    std::unique_ptr<Object> Create() const { return factory_ ? factory_() : nullptr; }
    const PropertyInfo* FindProperty(std::string_view name) const;
    std::span<const PropertyInfo> OwnProperties() const;
    // Every property, the root class's first.
    template <class F>
    void ForEachProperty(F&& visit) const {
        if (base_) base_->ForEachProperty(visit);
        for (const PropertyInfo& property : OwnProperties()) visit(property);
    }
    const EventInfo* FindEvent(std::string_view name) const;
    std::span<const EventInfo> OwnEvents() const;

    // Enumerations.
    std::span<const EnumEntry> Enumerators() const { return enumerators_; }
    const EnumEntry* FindEnumerator(std::string_view name) const;
    const EnumEntry* FindEnumerator(int64_t number) const;

    // Value types.
    const ValueOps* Ops() const { return kind_ == TypeKind::ValueType ? &ops_ : nullptr; }

    // Building; only the registration code in TypeBuilder.h calls these.
    void SetFactory(Factory factory) { factory_ = factory; }
    void SetDescriber(Describer describer) { describer_ = describer; }
    PropertyInfo& AddProperty(PropertyInfo property);
    void AddEvent(EventInfo event);
    void AddEnumerator(std::string name, int64_t number);
    void SetValueOps(ValueOps ops) { ops_ = ops; }

private:
    void EnsureDescribed() const;
    void EnsureIndexed() const;

    std::string name_;
    TypeKind kind_;
    const TypeInfo* base_;
    Factory factory_ = nullptr;
    Describer describer_ = nullptr;
    mutable std::once_flag described_;
    mutable std::vector<PropertyInfo> properties_;
    // Every property of the chain by name, own entries over the base's; the names are those of
    // the property tables, which no longer change once described.
    mutable std::once_flag indexed_;
    mutable std::unordered_map<std::string_view, const PropertyInfo*> propertyIndex_;
    mutable std::vector<EventInfo> events_;
    std::vector<EnumEntry> enumerators_;
    ValueOps ops_{};
};

}  // namespace engine
