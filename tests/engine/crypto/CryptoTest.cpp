#include "engine/crypto/Crypto.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Error.h"
#include "tests/support/Hex.h"

using engine::Crypto;
using testsupport::ToHex;

namespace {

std::span<const std::uint8_t> Text(const std::string& text) {
    return Crypto::Bytes(text);
}

}  // namespace

// RFC 6070, section 2 (test case 4, 16777216 iterations, left out for time).
TEST(Crypto, Pbkdf2HmacSha1MatchesRfc6070) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        std::size_t length;
        const char* expected;
    };
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
        {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
        {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToHex(Crypto::Pbkdf2HmacSha1(Text(c.password), Text(c.salt), c.iterations, c.length)), c.expected)
            << c.password << " / " << c.iterations;
    }
}

TEST(Crypto, Pbkdf2RejectsZeroIterationsAndLength) {
    const std::string password = "password";
    EXPECT_THROW(Crypto::Pbkdf2HmacSha1(Text(password), Text(password), 0, 16), engine::ArgumentError);
    EXPECT_THROW(Crypto::Pbkdf2HmacSha1(Text(password), Text(password), 1, 0), engine::ArgumentError);
}

// RFC 1321, appendix A.5.
TEST(Crypto, Md5MatchesRfc1321) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ToHex(Crypto::Md5(Text(text))), expected) << text;
}

TEST(Crypto, RandomBytesFillTheRequestedCount) {
    const auto first = Crypto::RandomBytes(32);
    const auto second = Crypto::RandomBytes(32);
    ASSERT_EQ(first.size(), 32u);
    EXPECT_NE(first, second);  // equal with chance 2^-256
    EXPECT_TRUE(Crypto::RandomBytes(0).empty());
}

TEST(Crypto, ConstantTimeEqualsComparesContentAndLength) {
    const std::vector<std::uint8_t> a = {1, 2, 3, 4};
    const std::vector<std::uint8_t> lastDiffers = {1, 2, 3, 5};
    const std::vector<std::uint8_t> shorter = {1, 2, 3};
    EXPECT_TRUE(Crypto::ConstantTimeEquals(a, a));
    EXPECT_FALSE(Crypto::ConstantTimeEquals(a, lastDiffers));
    EXPECT_FALSE(Crypto::ConstantTimeEquals(a, shorter));
    EXPECT_TRUE(Crypto::ConstantTimeEquals({}, {}));
}
