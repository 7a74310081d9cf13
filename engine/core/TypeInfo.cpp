#include "engine/core/TypeInfo.h"

namespace engine {

PropertyInfo::PropertyInfo(std::string name, ValueType type, const TypeInfo& owner, Getter getter, Setter setter,
                           Creator creator)
    : name_(std::move(name)),
      type_(type),
      owner_(&owner),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      creator_(std::move(creator)) {}

void PropertyInfo::CheckTarget(const Object& target) const {
    if (!target.IsA(*owner_)) {
        throw ArgumentError("property " + owner_->Name() + "." + name_ + " read on a " + target.GetType().Name());
    }
}

Value PropertyInfo::Get(const Object& target) const {
    CheckTarget(target);
    return getter_(target);
}

void PropertyInfo::Set(Object& target, const Value& value) const {
    CheckTarget(target);
    if (!setter_) throw InvalidOperationError("property " + owner_->Name() + "." + name_ + " is read-only");
    setter_(target, value);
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

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    for (const TypeInfo* type = this; type; type = type->base_) {
        for (const PropertyInfo& property : type->OwnProperties()) {
            if (property.Name() == name) return &property;
        }
    }
    return nullptr;
}

PropertyInfo& TypeInfo::AddProperty(PropertyInfo property) {
    for (const PropertyInfo& existing : properties_) {
        if (existing.Name() == property.Name()) {
            throw InvalidOperationError(name_ + " registers property '" + property.Name() + "' twice");
        }
    }
    properties_.push_back(std::move(property));
    return properties_.back();
}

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
