#include "engine/json/JsonValue.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/text/Format.h"

namespace engine {

JsonValue JsonValue::Parse(std::string_view text) {
    auto document = std::make_shared<Document>();
    try {
        *document = Document::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        throw DecodeError(std::string("malformed JSON: ") + error.what());
    }
    const Document* root = document.get();
    return JsonValue(std::move(document), root);
}

bool JsonValue::IsNull() const { return node_->is_null(); }
bool JsonValue::IsBool() const { return node_->is_boolean(); }
bool JsonValue::IsNumber() const { return node_->is_number(); }
bool JsonValue::IsInteger() const { return node_->is_number_integer(); }
bool JsonValue::IsText() const { return node_->is_string(); }
bool JsonValue::IsArray() const { return node_->is_array(); }
bool JsonValue::IsObject() const { return node_->is_object(); }

void JsonValue::Expect(bool kindMatches, const char* wanted) const {
    if (!kindMatches) throw InvalidOperationError(std::string("JSON value is ") + KindName() + ", not " + wanted);
}

bool JsonValue::AsBool() const {
    Expect(IsBool(), "a boolean");
    return node_->get<bool>();
}

const std::string& JsonValue::AsText() const {
    Expect(IsText(), "text");
    return node_->get_ref<const std::string&>();
}

double JsonValue::AsDouble() const {
    Expect(IsNumber(), "a number");
    return node_->get<double>();
}

std::optional<int64_t> JsonValue::AsInt64() const {
    Expect(IsNumber(), "a number");
    if (node_->is_number_unsigned()) {
        const auto number = node_->get<uint64_t>();
        if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
        return static_cast<int64_t>(number);
    }
    if (node_->is_number_integer()) return node_->get<int64_t>();
    return std::nullopt;
}

std::optional<uint64_t> JsonValue::AsUInt64() const {
    Expect(IsNumber(), "a number");
    if (node_->is_number_unsigned()) return node_->get<uint64_t>();
    if (node_->is_number_integer()) {
        const auto number = node_->get<int64_t>();
        if (number >= 0) return static_cast<uint64_t>(number);
    }
    return std::nullopt;
}

size_t JsonValue::Size() const {
    Expect(IsArray() || IsObject(), "an array or an object");
    return node_->size();
}

JsonValue JsonValue::At(size_t index) const {
    Expect(IsArray(), "an array");
    if (index >= node_->size()) throw ArgumentError(Format("JSON array has no element {0}", index));
    return JsonValue(document_, &(*node_)[index]);
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    Expect(IsObject(), "an object");
    const auto found = node_->find(key);
    if (found == node_->end()) return std::nullopt;
    return JsonValue(document_, &*found);
}

std::vector<std::pair<std::string_view, JsonValue>> JsonValue::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string_view, JsonValue>> members;
    members.reserve(node_->size());
    for (auto it = node_->begin(); it != node_->end(); ++it) {
        members.emplace_back(std::string_view(it.key()), JsonValue(document_, &it.value()));
    }
    return members;
}

const char* JsonValue::KindName() const {
    switch (node_->type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float: return "a number";
        case nlohmann::json::value_t::string: return "text";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

std::string JsonValue::Excerpt(size_t maxLength) const {
    if (IsArray()) return Format("an array of {0}", node_->size());
    if (IsObject()) return "an object";
    std::string text = node_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > maxLength) {
        size_t cut = maxLength;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 sequence
        text = text.substr(0, cut) + "...";
    }
    return text;
}

}  // namespace engine
