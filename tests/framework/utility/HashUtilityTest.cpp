#include "framework/utility/HashUtility.h"

#include <gtest/gtest.h>

namespace {

using Vantor::HashUtility;

TEST(HashUtility, LowerCaseDigestsOfUtf8Text) {
    EXPECT_EQ(HashUtility::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(HashUtility::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HashUtility::GetMD5Hash("你好"), "7eca689f0d3389d9dea66ae112e5cfd7");
}

TEST(HashUtility, VerifyIgnoresTheCaseOfTheDigits) {
    EXPECT_TRUE(HashUtility::VerifyMD5Hash("abc", "900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_TRUE(HashUtility::VerifyMD5Hash("abc", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(HashUtility::VerifyMD5Hash("abd", "900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_FALSE(HashUtility::VerifyMD5Hash("abc", "900150983cd24fb0d6963f7d28e17f7"));
}

}  // namespace
