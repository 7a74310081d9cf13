#include "framework/messages/Xtea.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "tests/support/Hex.h"

using testsupport::FromHex;
using testsupport::ToHex;
using Vantor::Xtea;

// Published XTEA vectors with big-endian words: the first two from the XTEA test suites of public
// crypto libraries, the third (an endian-symmetric key and block) from a sci.crypt thread
// "Testing XTEA" of January 2007.
TEST(Xtea, MatchesPublishedVectors) {
    struct Case {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Case cases[] = {
        {"00000000000000000000000000000000", "0000000000000000", "dee9d4d8f7131ed9"},
        {"000102030405060708090a0b0c0d0e0f", "4142434445464748", "497df3d072612cb5"},
        {"01020201030404030506060507080807", "1122221133444433", "9f775b19d1c7121d"},
    };
    for (const Case& c : cases) {
        const auto key = FromHex(c.key);
        const Xtea xtea(std::span<const std::uint8_t, Xtea::KeySize>(key.data(), Xtea::KeySize));
        auto block = FromHex(c.plain);
        xtea.EncryptBlock(std::span<std::uint8_t, Xtea::BlockSize>(block.data(), Xtea::BlockSize));
        EXPECT_EQ(ToHex(block), c.cipher) << c.key;
        xtea.DecryptBlock(std::span<std::uint8_t, Xtea::BlockSize>(block.data(), Xtea::BlockSize));
        EXPECT_EQ(ToHex(block), c.plain) << c.key;
    }
}

// Nine blocks cover both the interleaved path (eight at a time) and the single-block tail.
TEST(Xtea, BlocksAreEncryptedEachOnItsOwn) {
    const auto key = FromHex("000102030405060708090a0b0c0d0e0f");
    const Xtea xtea(std::span<const std::uint8_t, Xtea::KeySize>(key.data(), Xtea::KeySize));
    std::vector<std::uint8_t> bytes;
    for (int block = 0; block < 9; ++block) {
        const auto plain = FromHex(block % 2 == 0 ? "4142434445464748" : "0000000000000000");
        bytes.insert(bytes.end(), plain.begin(), plain.end());
    }
    const auto original = bytes;
    xtea.EncryptBlocks(bytes);
    for (int block = 0; block < 9; ++block) {
        const auto cipher = ToHex(std::span(bytes).subspan(8 * block, 8));
        if (block % 2 == 0) {
            EXPECT_EQ(cipher, "497df3d072612cb5") << "block " << block;
        } else {
            EXPECT_EQ(cipher, ToHex(std::span(bytes).subspan(8, 8))) << "equal blocks, equal ciphertext: " << block;
            EXPECT_NE(cipher, "0000000000000000") << "block " << block;
        }
    }
    xtea.DecryptBlocks(bytes);
    EXPECT_EQ(bytes, original);
    std::vector<std::uint8_t> partial(12);
    EXPECT_THROW(xtea.EncryptBlocks(partial), engine::ArgumentError);
}
