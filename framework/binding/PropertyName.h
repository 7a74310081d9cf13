#pragma once
// PropertyName: the name a property-changed notification carries, or none, which means that
// every property of the sender may have changed. Reads like std::optional<std::string_view>
// (test it, then *name), but is two words wide, so that it travels in registers through the
// subscriber calls. An empty name is a name, not "all"; so is a default std::string_view.
//
//   void OnChanged(engine::Object& sender, Vantor::PropertyName name) {
//       if (!name || *name == "Gold") Refresh();
//   }

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TypeInfo.h"

namespace Vantor {

class PropertyName {
public:
    // All properties.
    constexpr PropertyName() = default;
    constexpr PropertyName(std::nullopt_t) {}
    // A null pointer means all properties, as no name does.
    constexpr PropertyName(const char* name) : data_(name), size_(name ? std::char_traits<char>::length(name) : 0) {}
    constexpr PropertyName(std::string_view name) : data_(name.data() ? name.data() : ""), size_(name.size()) {}
    PropertyName(const std::string& name) : PropertyName(std::string_view(name)) {}

    constexpr bool HasName() const { return data_ != nullptr; }
    constexpr explicit operator bool() const { return HasName(); }
    // Only when HasName().
    constexpr std::string_view operator*() const { return {data_, size_}; }
    constexpr std::string_view value_or(std::string_view all) const { return data_ ? operator*() : all; }

    // Two "all" are equal; a name equals the same text.
    constexpr bool operator==(const PropertyName& other) const {
        return HasName() == other.HasName() && (!HasName() || operator*() == *other);
    }

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace Vantor

namespace engine {

// A subscriber by name (EventInfo) gets the text, or null for all properties.
template <>
struct EventArgument<Vantor::PropertyName> {
    static Value ToValue(Vantor::PropertyName name) { return name ? Value(*name) : Value(); }
};

}  // namespace engine
