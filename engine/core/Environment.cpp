#include "engine/core/Environment.h"

#include <cstdlib>

namespace engine {

std::optional<std::string> Environment::Process(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace engine
