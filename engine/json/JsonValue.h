#pragma once
// JsonValue: a read-only view into a parsed JSON document, for the engine's own data files (scenes
// and the scene list). A view keeps its document alive, so views are cheap to copy and to keep.
// Object members stay in file order. The JSON library stays behind this class.
//
//   const engine::JsonValue scene = engine::JsonValue::Parse(text);   // DecodeError when malformed
//   if (const auto objects = scene.Find("objects"); objects && objects->IsArray()) ...
//
// The accessors for one kind (AsBool, AsText, At, ...) throw InvalidOperationError on a value of
// another kind: callers check the kind first and report the file's mistake in their own words.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonValue {
public:
    // DecodeError naming the line and column of the first mistake.
    static JsonValue Parse(std::string_view text);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    // A number written without fraction or exponent.
    bool IsInteger() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    const std::string& AsText() const;
    double AsDouble() const;
    // The integer when it fits, nullopt for one that does not (or a number with a fraction).
    std::optional<int64_t> AsInt64() const;
    std::optional<uint64_t> AsUInt64() const;

    // Elements of an array, members of an object.
    size_t Size() const;
    JsonValue At(size_t index) const;
    std::optional<JsonValue> Find(std::string_view key) const;
    // Members in file order; the names point into the document, which the views keep alive.
    std::vector<std::pair<std::string_view, JsonValue>> Members() const;

    // For error messages: "a number", "text", "an array", ...
    const char* KindName() const;
    // A scalar as compact JSON, cut to about maxLength characters; "an array of 3", "an object"
    // for the others.
    std::string Excerpt(size_t maxLength = 40) const;

private:
    using Document = nlohmann::ordered_json;

    JsonValue(std::shared_ptr<const Document> document, const Document* node)
        : document_(std::move(document)), node_(node) {}
    void Expect(bool kindMatches, const char* wanted) const;

    std::shared_ptr<const Document> document_;
    const Document* node_;
};

}  // namespace engine
