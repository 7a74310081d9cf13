#include "engine/json/JsonValue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace {

using engine::JsonValue;

TEST(JsonValue, KeepsMembersInFileOrderAndReadsNumbersWithoutLoss) {
    const JsonValue json = JsonValue::Parse(R"({"zeta": 1, "alpha": [true, null], "mid": 18446744073709551615, "neg": -2, "half": 0.5})");
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.Members()) keys.emplace_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("zeta", "alpha", "mid", "neg", "half"));

    EXPECT_EQ(json.Find("mid")->AsInt64(), std::nullopt);
    EXPECT_EQ(json.Find("mid")->AsUInt64(), 18446744073709551615u);
    EXPECT_EQ(json.Find("neg")->AsInt64(), -2);
    EXPECT_EQ(json.Find("neg")->AsUInt64(), std::nullopt);
    EXPECT_TRUE(json.Find("neg")->IsInteger());
    EXPECT_FALSE(json.Find("half")->IsInteger());
    EXPECT_EQ(json.Find("half")->AsInt64(), std::nullopt);
    EXPECT_EQ(json.Find("half")->AsDouble(), 0.5);
    EXPECT_FALSE(json.Find("missing"));

    // A view keeps its document.
    const JsonValue item = JsonValue::Parse("[[1, 2]]").At(0);
    EXPECT_EQ(item.Size(), 2u);
    EXPECT_EQ(item.At(1).AsInt64(), 2);
}

TEST(JsonValue, MistakesAreDecodeErrorsAndWrongKindsAreRefused) {
    try {
        JsonValue::Parse("{\n  \"a\": [1,\n}");
        FAIL();
    } catch (const engine::DecodeError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("line 3"));
    }
    EXPECT_THROW(JsonValue::Parse("\"\xff\""), engine::DecodeError);
    EXPECT_THROW(JsonValue::Parse(""), engine::DecodeError);
    // Deep nesting neither overflows the parser nor the teardown.
    EXPECT_NO_THROW(JsonValue::Parse(std::string(100000, '[') + std::string(100000, ']')));

    const JsonValue number = JsonValue::Parse("5");
    EXPECT_THROW(number.AsText(), engine::InvalidOperationError);
    EXPECT_THROW(number.At(0), engine::InvalidOperationError);
    EXPECT_THROW(JsonValue::Parse("[]").At(0), engine::ArgumentError);
}

TEST(JsonValue, ExcerptsAreShortAndCutBetweenCharacters) {
    EXPECT_EQ(JsonValue::Parse(R"("你好你好")").Excerpt(5), "\"你...");
    EXPECT_EQ(JsonValue::Parse("[1, 2, 3]").Excerpt(), "an array of 3");
    EXPECT_EQ(JsonValue::Parse("{}").Excerpt(), "an object");
    EXPECT_EQ(JsonValue::Parse("2.5").Excerpt(), "2.5");
    EXPECT_STREQ(JsonValue::Parse("null").KindName(), "null");
}

}  // namespace
