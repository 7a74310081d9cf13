#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/server/SearchHelper.h"

namespace {

using Vantor::Quillan::SearchHelper;
using Words = std::vector<std::u16string>;

// Each word must match more than half of itself, in order, inside a stretch of the candidate less
// than twice as long as the match; the score counts the candidate's units no word matched.
TEST(SearchHelperTest, ScoresCountTheUnitsNoWordMatched) {
    struct Case {
        const char* what;
        std::u16string sentence;
        Words words;
        int32_t score;
    };
    const Case cases[] = {
        {"every other letter, inside a span of five", u"abcdef", {u"ace"}, 3},
        {"the same letters spread over eleven", u"a1234567c8e", {u"ace"}, -1},
        {"one letter anywhere", u"abc", {u"a"}, 2},
        {"one letter at the end", u"xya", {u"a"}, 2},
        {"the whole word", u"天气", {u"天气"}, 0},
        {"a letter of the word missing", u"天气好", {u"天好"}, 1},
        {"half of the word is not enough", u"abcd", {u"ax"}, -1},
        {"a word longer than twice the candidate", u"ab", {u"abcde"}, -1},
        {"units two words match count once", u"abcd", {u"ab", u"abc"}, 1},
        // Each word marks the units it matched, so "a" marks the a, not the b beside it.
        {"each word marks its own units", u"ab", {u"a", u"b"}, 0},
        {"one word failing fails the candidate", u"abcdef", {u"ab", u"xyz"}, -1},
        {"no words leave every unit unmatched", u"abc", {}, 3},
        {"an empty candidate", u"", {u"a"}, -1},
        {"an empty word", u"abc", {u""}, -1},
        // A character beyond the basic plane is two code units.
        {"a surrogate pair", u"\U0001F600x", {u"\U0001F600"}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SearchHelper::Mul_LnCS_Length(c.sentence, c.words), c.score) << c.what;
    }
}

// The words come shortest first from Search; a caller giving them in another order reads no
// table cell outside what it made.
TEST(SearchHelperTest, WordsInAnyOrderAreScored) {
    EXPECT_EQ(SearchHelper::Mul_LnCS_Length(u"abcdef", Words{u"abcd", u"ef"}), 0);
    EXPECT_EQ(SearchHelper::Mul_LnCS_Length(u"abcdef", Words{u"ef", u"abcd"}), 0);
}

// The best three of the candidates that match, by unmatched units for their length.
TEST(SearchHelperTest, SearchGivesTheBestThreeFirst) {
    const std::vector<std::string> items = {"x天气预报", "天气", "无关", "今天天气", "天气好"};
    EXPECT_EQ(SearchHelper::Search("天气", items), (std::vector<std::string>{"天气", "天气好", "今天天气"}));
    EXPECT_EQ(SearchHelper::Search("ace", std::vector<std::string>{"a1234567c8e", "abcdef"}),
              std::vector<std::string>{"abcdef"});
}

// Only the space and the ideographic space cut the word into words.
TEST(SearchHelperTest, OnlySpacesSplitTheWord) {
    const std::vector<std::string> items = {"ba"};
    const std::vector<std::string> found = {"ba"};
    EXPECT_EQ(SearchHelper::Search("a b", items), found);
    EXPECT_EQ(SearchHelper::Search("a\u3000b", items), found);
    EXPECT_EQ(SearchHelper::Search("  a   b ", items), found);
    // One word of three units, whose two in order "ba" does not have.
    EXPECT_TRUE(SearchHelper::Search("a\tb", items).empty());
}

TEST(SearchHelperTest, NothingToSearchFindsNothing) {
    const std::vector<std::string> items = {"abc", " "};
    for (const char* param : {"", " ", "\t", "\u3000", " \n "}) {
        EXPECT_TRUE(SearchHelper::Search(param, items).empty()) << param;
    }
    EXPECT_TRUE(SearchHelper::Search("abc", std::vector<std::string>{}).empty());
}

TEST(SearchHelperTest, TextTurnsIntoCodeUnits) {
    EXPECT_EQ(SearchHelper::ToUtf16("a天\U0001F600"), u"a天\U0001F600");
    EXPECT_EQ(SearchHelper::ToUtf16("\xff"), u"\uFFFD");
}

}  // namespace
