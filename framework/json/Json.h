#pragma once
// The JSON tree of the game's text and binary forms, and the settings that decide what text an
// object becomes. Members keep the order in which they were read or written, so a save lists its
// keys in the declared order. This header is the one way into the JSON library: code above the
// engine includes it, not the library.

#include <nlohmann/json.hpp>

namespace Vantor {

using JsonNode = nlohmann::ordered_json;

enum class JsonFormatting { None, Indented };

// How enumerations are written; readers take either form.
enum class JsonEnums { Numbers, Names };

struct JsonSettings {
    JsonFormatting formatting = JsonFormatting::None;
    JsonEnums enums = JsonEnums::Numbers;
    // Writes "$type" where an object's run-time type differs from the type its place declares,
    // and reads it back through AllowedTypes.
    bool typeNames = false;
};

}  // namespace Vantor
