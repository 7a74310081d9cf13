#include "engine/crypto/HmacSha1.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Crypto.h"
#include "tests/support/Hex.h"

using testsupport::FromHex;
using testsupport::ToHex;

// RFC 2202, section 3: the seven HMAC-SHA1 test cases.
TEST(HmacSha1, MatchesRfc2202) {
    struct Case {
        std::vector<std::uint8_t> key;
        std::vector<std::uint8_t> data;
        const char* expected;
    };
    const auto text = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    const auto repeat = [](std::uint8_t byte, std::size_t count) { return std::vector<std::uint8_t>(count, byte); };
    const Case cases[] = {
        {repeat(0x0b, 20), text("Hi There"), "b617318655057264e28bc0b6fb378c8ef146be00"},
        {text("Jefe"), text("what do ya want for nothing?"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {repeat(0xaa, 20), repeat(0xdd, 50), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        {FromHex("0102030405060708090a0b0c0d0e0f10111213141516171819"), repeat(0xcd, 50),
         "4c9007f4026250c6bc8414f9bf50c86c2d7235da"},
        {repeat(0x0c, 20), text("Test With Truncation"), "4c1a03424b55e07fe7f27be1d58bb9324a9a5a04"},
        {repeat(0xaa, 80), text("Test Using Larger Than Block-Size Key - Hash Key First"),
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {repeat(0xaa, 80), text("Test Using Larger Than Block-Size Key and Larger Than One Block-Size Data"),
         "e8e99d0f45237d786d6bbaa7965c7808bbff1a91"},
    };
    for (const Case& c : cases) {
        const engine::HmacSha1 hmac(c.key);
        EXPECT_EQ(ToHex(hmac.Compute(c.data)), c.expected);
        EXPECT_EQ(ToHex(hmac.Compute(c.data)), c.expected) << "a second call must give the same digest";
    }
}
