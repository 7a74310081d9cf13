#pragma once
// The classes that outside input may name. A JSON text with type names or an object wrapper from
// the network says which class to create; only a class entered here is created, so a peer or a
// file cannot make the game build an arbitrary registered object (a component, a service). The
// code that owns a message or save type allows it once at start-up. Thread-safe.

#include <string_view>

#include "engine/core/TypeInfo.h"

namespace Vantor {

class AllowedTypes {
public:
    static void Allow(const engine::TypeInfo& type);
    template <class T>
    static void Allow() {
        Allow(T::StaticType());
    }
    // The allowed class of that name, or nullptr.
    static const engine::TypeInfo* Find(std::string_view name);
    static bool IsAllowed(const engine::TypeInfo& type);
    // For tests.
    static void Forget(const engine::TypeInfo& type);
};

}  // namespace Vantor
