#pragma once
// Environment variables, through a lookup that tests replace with a table. Below both the device
// facts (the system language) and the data folder (its default path), so neither includes the other.

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Environment {
public:
    // The value of a variable; none when it is unset.
    using Lookup = std::function<std::optional<std::string>(const char* name)>;

    // The process's own environment, as a Lookup.
    static std::optional<std::string> Process(const char* name);
};

}  // namespace engine
