/*
 * Checks that the SAX events of a JSON text, fed to JsonTreeBuilder, give the tree the library's
 * own parser gives. Build drives the parse into a root node it owns, and JsonNode::parse serves as
 * the reference for contents and for error messages. WithRepeats makes large objects with
 * duplicate keys, where the builder has to find an earlier member again. The depth limit and BSON
 * input are driven directly, since those tests look at the result of sax_parse itself.
 */
#include "framework/json/JsonTreeBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Vantor::JsonNode;
using Vantor::JsonTreeBuilder;

// The builder fills root by reference, so root is declared first and outlives it. A parse that
// returns false becomes an exception, so that no test compares a half-built tree.
JsonNode Build(const std::string& text, int maxDepth = 256) {
    JsonNode root;
    JsonTreeBuilder builder(root, maxDepth);
    if (!JsonNode::sax_parse(text, &builder)) throw std::runtime_error("the parse stopped");
    return root;
}

// An object of `count` members k0, k1, ..., then every `every`-th of them again with another value.
std::string WithRepeats(int count, int every) {
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // WithRepeats(40, 3) repeats k0, k3, ..., k39. The second value is an object where the first
    // was a number, so a stale value shows in the dump.
    for (int i = 0; i < count; i += every) text += "\"k" + std::to_string(i) + "\":{\"again\":" + std::to_string(i) + "},";
    // Each member ends in a comma and the last comma becomes the closing brace. With a count of 0
    // this would overwrite the opening brace instead.
    text.back() = '}';
    return text;
}

TEST(JsonTreeBuilder, BuildsTheTreeTheLibraryBuilds) {
    const std::vector<std::string> texts = {
        "{}",
        "[]",
        "7",
        "\"text\"",
        "null",
        R"({"b":1,"a":[true,false,null,-1,18446744073709551615,2.5,"x"],"c":{"d":{"e":[]}}})",
        R"([{"a":1},{"a":2,"b":[{"c":{}}]},[[]]])",
        // A repeated key keeps its first place and takes the last value, whatever it held.
        R"({"a":1,"b":2,"a":3})",
        R"({"a":{"x":[1,2]},"b":2,"a":"flat"})",
        R"({"a":[{"a":1,"a":2}],"a":[{"b":1,"b":{"c":1,"c":2}}]})",
        R"({"\u00e9t\u00e9":1,"été":2,"":3,"":4})",
        // Past the members compared one by one, past the first table, and its growth.
        WithRepeats(17, 1),
        WithRepeats(40, 3),
        WithRepeats(5000, 7),
    };
    for (const std::string& text : texts) {
        // Dumps are compared instead of nodes because the library's == takes 1 and 1.0 as equal,
        // while their dumps differ.
        EXPECT_EQ(Build(text).dump(), JsonNode::parse(text).dump()) << text.substr(0, 80);
    }
}

TEST(JsonTreeBuilder, ObjectsInsideLargeObjectsKeepTheirMembers) {
    std::string text = "{";
    for (int i = 0; i < 300; ++i) {
        // The second id comes after a nested list has closed, so the builder must be back in the
        // right object to replace the first one: n299 ends with -299.
        text += "\"n" + std::to_string(i) + "\":{\"id\":" + std::to_string(i) + ",\"list\":[{\"x\":" +
                std::to_string(i) + "}],\"id\":" + std::to_string(-i) + "},";
    }
    text.back() = '}';
    const JsonNode tree = Build(text);
    ASSERT_EQ(tree.size(), 300u);
    EXPECT_EQ(tree["n299"]["id"], -299);
    EXPECT_EQ(tree["n299"]["list"][0]["x"], 299);
    EXPECT_EQ(tree.dump(), JsonNode::parse(text).dump());
}

TEST(JsonTreeBuilder, StopsPastTheDepthLimit) {
    struct Case {
        int depth;
        bool complete;
    };
    // With a limit of 3, [[[0]]] is complete and [[[[0]]]] stops: the number inside is not a level
    // of its own.
    for (const Case c : {Case{3, true}, Case{4, false}}) {
        for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{"{\"a\":", "}"}}) {
            std::string text;
            for (int i = 0; i < c.depth; ++i) text += open;
            text += "0";
            for (int i = 0; i < c.depth; ++i) text += close;
            JsonNode root;
            JsonTreeBuilder builder(root, 3);
            EXPECT_EQ(JsonNode::sax_parse(text, &builder), c.complete) << text;
            EXPECT_EQ(builder.TooDeep(), !c.complete) << text;
        }
    }
}

TEST(JsonTreeBuilder, AParseErrorIsADecodeErrorWithTheLibrarysMessage) {
    for (const char* text : {R"({"a":)", R"({"a" 1})", "[1,]", ""}) {
        std::string expected;
        try {
            const JsonNode parsed = JsonNode::parse(text);
            ADD_FAILURE() << text << " parsed as " << parsed.dump();
        } catch (const nlohmann::json::exception& error) {
            expected = error.what();
        }
        try {
            Build(text);
            ADD_FAILURE() << text;
        } catch (const engine::DecodeError& error) {
            EXPECT_EQ(error.what(), expected) << text;
        }
    }
}

TEST(JsonTreeBuilder, BuildsBsonDocuments) {
    // A step of 1000 over 100 members repeats k0 alone. The parse settles that duplicate before
    // to_bson, so k0 is a nested document in the bytes.
    const JsonNode document = JsonNode::parse(WithRepeats(100, 1000));
    const std::vector<std::uint8_t> bytes = JsonNode::to_bson(document);
    JsonNode root;
    JsonTreeBuilder builder(root, 256);
    ASSERT_TRUE(JsonNode::sax_parse(bytes, &builder, nlohmann::detail::input_format_t::bson));
    EXPECT_EQ(root, document);
}

}  // namespace
