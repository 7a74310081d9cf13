#include "framework/binding/BitArraySlim.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace {

using Vantor::BitArraySlim;

TEST(BitArraySlim, OneWordUpTo32BitsAndWordsBeyond) {
    struct Case {
        int32_t length;
        bool usesArray;
    };
    for (const Case c : {Case{1, false}, Case{32, false}, Case{33, true}, Case{65, true}}) {
        BitArraySlim bits(c.length);
        EXPECT_EQ(bits.Length(), c.length);
        EXPECT_EQ(bits.UseDataArray(), c.usesArray) << c.length;
        for (int32_t i = 0; i < c.length; ++i) EXPECT_FALSE(bits[i]);
        const int32_t last = c.length - 1;
        bits.Set(last, true);
        bits.Set(0, true);
        for (int32_t i = 0; i < c.length; ++i) EXPECT_EQ(bits.Get(i), i == 0 || i == last) << c.length << " bit " << i;
        bits.SetAll(true);
        for (int32_t i = 0; i < c.length; ++i) EXPECT_TRUE(bits[i]);
        bits.SetAll(false);
        for (int32_t i = 0; i < c.length; ++i) EXPECT_FALSE(bits[i]);
        EXPECT_THROW(bits.Get(c.length), engine::ArgumentError);
        EXPECT_THROW(bits.Set(-1, true), engine::ArgumentError);
    }
}

TEST(BitArraySlim, Bit32IsTheFirstBitOfTheSecondWord) {
    BitArraySlim bits(33);
    bits.Set(32, true);
    EXPECT_FALSE(bits.Get(0));
    EXPECT_TRUE(bits.Get(32));
    bits.Set(31, true);
    bits.Set(32, false);
    EXPECT_TRUE(bits.Get(31));
    EXPECT_FALSE(bits.Get(32));
}

TEST(BitArraySlim, LengthMustBePositive) {
    EXPECT_THROW(BitArraySlim(0), engine::ArgumentError);
    EXPECT_THROW(BitArraySlim(-3), engine::ArgumentError);
}

}  // namespace
