/*
 * Checks the edit distance between two UTF-16 strings, the likeness derived from it, and the
 * three-way minimum, using a table of pairs with known results.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/server/LevenshteinDistance.h"

namespace {

using Vantor::Quillan::LevenshteinDistance;

TEST(LevenshteinDistanceTest, CountsTheEditsAndTheLikenessTheyLeave) {
    struct Case {
        std::u16string str1;
        std::u16string str2;
        int32_t distance;
        double percent;
    };
    // The likeness is 1 minus the distance divided by the longer length: "kitten" and "sitting"
    // differ by 3 edits over 7 units, which gives about 0.57. Two empty strings would divide by
    // zero, so their likeness of 1 is a case of its own.
    const Case cases[] = {
        {u"", u"", 0, 1.0},
        {u"", u"abc", 3, 0.0},
        {u"abc", u"", 3, 0.0},
        {u"abc", u"abc", 0, 1.0},
        {u"abc", u"xyz", 3, 0.0},
        {u"kitten", u"sitting", 3, 1.0 - 3.0 / 7},
        {u"flaw", u"lawn", 2, 0.5},
        {u"天气好", u"天好", 1, 1.0 - 1.0 / 3},
        // Code units, compared exactly: the case of a letter is an edit.
        {u"Abc", u"abc", 1, 1.0 - 1.0 / 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevenshteinDistance::Levenshtein_Distance(c.str1, c.str2), c.distance);
        EXPECT_DOUBLE_EQ(LevenshteinDistance::LevenshteinDistancePercent(c.str1, c.str2), c.percent);
    }
}

TEST(LevenshteinDistanceTest, LowerOfThreeIsTheSmallest) {
    EXPECT_EQ(LevenshteinDistance::LowerOfThree(3, 1, 2), 1);
    EXPECT_EQ(LevenshteinDistance::LowerOfThree(1, 2, 3), 1);
    // The negative value in last place shows that neither sign nor position matters.
    EXPECT_EQ(LevenshteinDistance::LowerOfThree(2, 3, -1), -1);
    EXPECT_EQ(LevenshteinDistance::LowerOfThree(4, 4, 4), 4);
}

}  // namespace
