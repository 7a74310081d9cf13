#pragma once
// TypeRegistry: every registered type by name, so scenes and forms can name a class ("Mover"),
// create it and walk its properties. Types enter it when they are registered (at start-up for
// ENGINE_REGISTER, on first use for enumerations and value types). Thread-safe.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/TypeInfo.h"

namespace engine {

class TypeRegistry {
public:
    static TypeRegistry& Global();

    const TypeInfo* Find(std::string_view name) const;
    // A new instance of the named class; nullptr when the name is unknown or the class cannot be
    // created (abstract, or no default constructor).
    std::unique_ptr<Object> Create(std::string_view name) const;

    // Takes ownership. InvalidOperationError when another type already has the name: names are
    // what data refers to, so two types may not share one.
    const TypeInfo& Add(std::unique_ptr<TypeInfo> type);

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
};

}  // namespace engine
