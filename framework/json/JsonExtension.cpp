/*
 * Converts reflected objects to JSON text or BSON bytes and back, with a JsonNode tree always in
 * between. Writing lets ObjectJson build the tree, which the library then dumps as text or encodes
 * as BSON. Reading sends both formats through one depth-limited parse, and ObjectJson creates a
 * new object from the resulting tree or fills an existing one. A BSON document has named members
 * at its top, so lists are rekeyed by position when written and turned back into an array when an
 * existing list is populated.
 */
#include "framework/json/JsonExtension.h"

#include <string>

#include "engine/core/Error.h"
#include "framework/json/JsonTreeBuilder.h"

namespace Vantor {
namespace {

// Containers deeper than this are refused while parsing, before the library's BSON reader, which
// descends by recursion, could run out of stack on a hostile document.
constexpr int kMaxParseDepth = 256;

template <class Input>
JsonNode Parse(Input&& input, nlohmann::detail::input_format_t format) {
    JsonNode root;
    JsonTreeBuilder builder(root, kMaxParseDepth);
    // The builder fills root in place as the parser reports values. The last argument makes the
    // parse strict: input left over after the first complete value, as in "{} 1", fails instead of
    // being ignored.
    const bool complete = JsonNode::sax_parse(std::forward<Input>(input), &builder, format, true);
    // Asked before complete, because the builder stops the parse by returning false and so a too
    // deep input is incomplete as well. 256 open containers pass; opening one more inside them is
    // refused.
    if (builder.TooDeep()) throw engine::DecodeError("nested deeper than " + std::to_string(kMaxParseDepth) + " levels");
    if (!complete) throw engine::DecodeError("incomplete input");
    return root;
}

JsonNode ParseText(std::string_view json) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // substr clamps to the length of the text, so input shorter than the mark, even empty, is
    // compared without going out of range.
    if (json.substr(0, bom.size()) == bom) json.remove_prefix(bom.size());
    return Parse(json, nlohmann::detail::input_format_t::json);
}

JsonNode ParseBson(std::span<const std::uint8_t> data) {
    JsonNode root = Parse(data, nlohmann::detail::input_format_t::bson);
    if (!root.is_object()) throw engine::DecodeError("a BSON document must hold an object");
    return root;
}

// BSON cannot hold an array at the top: a list becomes a document keyed by position.
JsonNode DocumentOf(JsonNode node) {
    if (node.is_object()) return node;
    if (!node.is_array()) throw engine::ArgumentError("only objects and collections have a BSON form");
    JsonNode document = JsonNode::object();
    // ["a","b"] becomes {"0":"a","1":"b"}.
    for (std::size_t i = 0; i < node.size(); ++i) document[std::to_string(i)] = std::move(node[i]);
    return document;
}

JsonNode ArrayOf(JsonNode document) {
    JsonNode array = JsonNode::array();
    // The keys are not read: values are taken in the order the document holds them, so
    // {"1":x,"0":y} gives [x,y].
    for (auto& [key, value] : document.items()) array.push_back(std::move(value));
    return array;
}

}  // namespace

std::string JsonExtension::ToJson(const engine::Object& obj) { return ToJson(obj, JsonFormatting::None); }

std::string JsonExtension::ToJson(const engine::Object& obj, JsonFormatting formatting) {
    return ToJson(obj, formatting, JsonEnums::Numbers);
}

std::string JsonExtension::ToJson(const engine::Object& obj, JsonFormatting formatting, JsonEnums enums) {
    return Dump(ObjectJson::Write(obj, {formatting, enums, false}), formatting);
}

std::string JsonExtension::ToJsonWithTypeName(const engine::Object& obj, const engine::TypeInfo& declared) {
    return Dump(ObjectJson::Write(obj, {JsonFormatting::None, JsonEnums::Numbers, true}, &declared), JsonFormatting::None);
}

std::string JsonExtension::Dump(const JsonNode& node, JsonFormatting formatting) {
    // Text that is not valid UTF-8 (the network does not check it) is written with replacement
    // characters rather than failing the whole save.
    const int indent = formatting == JsonFormatting::Indented ? 2 : -1;
    return node.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonNode JsonExtension::FromJson(std::string_view json) { return ParseText(json); }

std::unique_ptr<engine::Object> JsonExtension::FromJson(std::string_view json, const engine::TypeInfo& type) {
    return ObjectJson::Create(ParseText(json), type, {});
}

std::unique_ptr<engine::Object> JsonExtension::FromJsonWithTypeName(std::string_view json,
                                                                    const engine::TypeInfo& declared) {
    JsonSettings settings;
    settings.typeNames = true;
    return ObjectJson::Create(ParseText(json), declared, settings);
}

void JsonExtension::PopulateFromJson(engine::Object& obj, std::string_view json) {
    ObjectJson::Populate(obj, ParseText(json), {});
}

std::vector<std::uint8_t> JsonExtension::ToBson(const engine::Object* obj) {
    if (!obj) return {};
    const JsonNode document = DocumentOf(ObjectJson::Write(*obj, {}));
    // Only the encoding is inside the try; what ObjectJson::Write or DocumentOf throws reaches the
    // caller unchanged.
    try {
        return JsonNode::to_bson(document);
    } catch (const nlohmann::json::exception& error) {
        throw engine::ArgumentError(error.what());
    }
}

std::vector<std::uint8_t> JsonExtension::ToBsonDictionary(const engine::Collection& dictionary) {
    // Without this check a list would pass too, written as a document keyed by position.
    if (!dictionary.IsDictionary()) throw engine::ArgumentError("ToBsonDictionary takes a dictionary");
    return ToBson(&dictionary);
}

std::unique_ptr<engine::Object> JsonExtension::FromBson(std::span<const std::uint8_t> data,
                                                        const engine::TypeInfo& type) {
    if (data.empty()) return nullptr;
    return ObjectJson::Create(ParseBson(data), type, {});
}

void JsonExtension::PopulateFromBson(engine::Object& obj, std::span<const std::uint8_t> data) {
    JsonNode document = ParseBson(data);
    const auto* collection = engine::ObjectCast<engine::Collection>(&obj);
    // The target decides the form, not the document, since a list and a dictionary look alike in
    // BSON.
    ObjectJson::Populate(obj, collection && !collection->IsDictionary() ? ArrayOf(std::move(document)) : document, {});
}

}  // namespace Vantor
