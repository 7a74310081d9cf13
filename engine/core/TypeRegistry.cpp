#include "engine/core/TypeRegistry.h"

namespace engine {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second.get();
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) const {
    const TypeInfo* type = Find(name);
    return type ? type->Create() : nullptr;
}

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> type) {
    if (!type) throw ArgumentNullError("TypeRegistry::Add: type is null");
    const std::lock_guard lock(mutex_);
    const auto [where, added] = types_.try_emplace(type->Name(), std::move(type));
    if (!added) throw InvalidOperationError("two types are registered as '" + where->first + "'");
    return *where->second;
}

}  // namespace engine
