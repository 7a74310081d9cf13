#include "engine/core/TypeInfo.h"

namespace engine {
namespace {

// "property Animal.speed read on a Mover": a member of one class used on an object of another.
[[noreturn]] void ThrowNotOwner(const TypeInfo& owner, const char* member, const std::string& name, const char* use,
                                const Object& target) {
    throw ArgumentError(std::string(member) + " " + owner.Name() + "." + name + " " + use + " on a " +
                        target.GetType().Name());
}

template <class Entry>
const Entry* FindByName(std::span<const Entry> entries, std::string_view name) {
    for (const Entry& entry : entries) {
        if (entry.Name() == name) return &entry;
    }
    return nullptr;
}

// Own entries first, then the base's, up to the root.
template <class Entry>
const Entry* FindInChain(const TypeInfo& type, std::span<const Entry> (TypeInfo::*own)() const,
                         std::string_view name) {
    for (const TypeInfo* current = &type; current; current = current->Base()) {
        if (const Entry* entry = FindByName((current->*own)(), name)) return entry;
    }
    return nullptr;
}

template <class Entry>
Entry& AddNamed(std::vector<Entry>& entries, Entry entry, const std::string& typeName, const char* member) {
    if (FindByName(std::span<const Entry>(entries), entry.Name())) {
        throw InvalidOperationError(typeName + " registers " + member + " '" + entry.Name() + "' twice");
    }
    entries.push_back(std::move(entry));
    return entries.back();
}

}  // namespace

PropertyInfo::PropertyInfo(std::string name, ValueType type, const TypeInfo& owner, Getter getter, Setter setter,
                           Creator creator, bool holdsMember)
    : name_(std::move(name)),
      type_(type),
      owner_(&owner),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      creator_(std::move(creator)),
      holdsMember_(holdsMember) {}

void PropertyInfo::CheckTarget(const Object& target) const {
    if (!target.IsA(*owner_)) ThrowNotOwner(*owner_, "property", name_, "read", target);
}

Value PropertyInfo::Get(const Object& target) const {
    CheckTarget(target);
    return getter_(target);
}

void PropertyInfo::Set(Object& target, const Value& value) const { Set(target, Value(value)); }

void PropertyInfo::Set(Object& target, Value&& value) const {
    CheckTarget(target);
    if (!setter_) throw InvalidOperationError("property " + owner_->Name() + "." + name_ + " is read-only");
    setter_(target, std::move(value));
}

Value PropertyInfo::Create(Object& target) const {
    CheckTarget(target);
    if (!creator_) throw InvalidOperationError("property " + owner_->Name() + "." + name_ + " cannot create its value");
    return creator_(target);
}

const Value* PropertyInfo::Meta(std::string_view key) const {
    for (const auto& [name, value] : meta_) {
        if (name == key) return &value;
    }
    return nullptr;
}

void PropertyInfo::SetMeta(std::string key, Value value) {
    for (auto& [name, existing] : meta_) {
        if (name == key) {
            existing = std::move(value);
            return;
        }
    }
    meta_.emplace_back(std::move(key), std::move(value));
}

EventInfo::EventInfo(std::string name, const TypeInfo& owner, Subscriber subscribe, Unsubscriber unsubscribe)
    : name_(std::move(name)),
      owner_(&owner),
      subscribe_(std::move(subscribe)),
      unsubscribe_(std::move(unsubscribe)) {}

SubscriptionHandle EventInfo::Subscribe(Object& target, EventHandler handler) const {
    if (!target.IsA(*owner_)) ThrowNotOwner(*owner_, "event", name_, "subscribed", target);
    // An empty handler would throw at every raise, in the raiser's call.
    if (!handler) throw ArgumentNullError("handler is null");
    return subscribe_(target, std::move(handler));
}

bool EventInfo::Unsubscribe(Object& target, SubscriptionHandle handle) const {
    if (!target.IsA(*owner_)) ThrowNotOwner(*owner_, "event", name_, "unsubscribed", target);
    return unsubscribe_(target, handle);
}

TypeInfo::TypeInfo(std::string name, TypeKind kind, const TypeInfo* base)
    : name_(std::move(name)), kind_(kind), base_(base) {}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base_) {
        if (type == &other) return true;
    }
    return false;
}

void TypeInfo::EnsureDescribed() const {
    if (!describer_) return;
    std::call_once(described_, [this] { describer_(const_cast<TypeInfo&>(*this)); });
}

std::span<const PropertyInfo> TypeInfo::OwnProperties() const {
    EnsureDescribed();
    return properties_;
}

std::span<const EventInfo> TypeInfo::OwnEvents() const {
    EnsureDescribed();
    return events_;
}

void TypeInfo::EnsureIndexed() const {
    std::call_once(indexed_, [this] {
        for (const TypeInfo* type = this; type; type = type->base_) {
            for (const PropertyInfo& property : type->OwnProperties()) propertyIndex_.emplace(property.Name(), &property);
        }
    });
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    EnsureIndexed();
    const auto found = propertyIndex_.find(name);
    return found == propertyIndex_.end() ? nullptr : found->second;
}

const EventInfo* TypeInfo::FindEvent(std::string_view name) const {
    return FindInChain(*this, &TypeInfo::OwnEvents, name);
}

PropertyInfo& TypeInfo::AddProperty(PropertyInfo property) {
    return AddNamed(properties_, std::move(property), name_, "property");
}

void TypeInfo::AddEvent(EventInfo event) { AddNamed(events_, std::move(event), name_, "event"); }

const EnumEntry* TypeInfo::FindEnumerator(std::string_view name) const {
    for (const EnumEntry& entry : enumerators_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

const EnumEntry* TypeInfo::FindEnumerator(int64_t number) const {
    for (const EnumEntry& entry : enumerators_) {
        if (entry.number == number) return &entry;
    }
    return nullptr;
}

void TypeInfo::AddEnumerator(std::string name, int64_t number) { enumerators_.push_back({std::move(name), number}); }

}  // namespace engine
