/*
 * Keeps one process-wide map from class name to type, behind a mutex that each lookup and change
 * holds.
 */
#include "framework/json/AllowedTypes.h"

#include <map>
#include <mutex>
#include <string>

namespace Vantor {
namespace {

struct Registry {
    std::mutex mutex;
    // Holds pointers only, so an entered type must outlive its entry; std::less<> lets Find search
    // by string_view without building a string.
    std::map<std::string, const engine::TypeInfo*, std::less<>> types;
};

Registry& Allowed() {
    static Registry registry;
    return registry;
}

}  // namespace

void AllowedTypes::Allow(const engine::TypeInfo& type) {
    if (type.Kind() != engine::TypeKind::Class) throw engine::ArgumentError(type.Name() + " is not a class");
    Registry& registry = Allowed();
    const std::lock_guard lock(registry.mutex);
    registry.types[type.Name()] = &type;
}

const engine::TypeInfo* AllowedTypes::Find(std::string_view name) {
    Registry& registry = Allowed();
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.types.find(name);
    return found == registry.types.end() ? nullptr : found->second;
}

// Compares addresses too, so a different type that bears an allowed name is refused.
bool AllowedTypes::IsAllowed(const engine::TypeInfo& type) { return Find(type.Name()) == &type; }

void AllowedTypes::Forget(const engine::TypeInfo& type) {
    Registry& registry = Allowed();
    const std::lock_guard lock(registry.mutex);
    registry.types.erase(type.Name());
}

}  // namespace Vantor
