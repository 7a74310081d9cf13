#include "engine/crypto/AesCbcCipher.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "tests/support/Hex.h"

using engine::AesCbcCipher;
using testsupport::FromHex;
using testsupport::ToHex;

namespace {

// NIST SP 800-38A, appendix F.2: the four plaintext blocks and the vector shared by every key size.
const auto kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172a ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef f69f2445df4f9b17ad2b417be66c3710");
const auto kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const auto kKey128 = FromHex("2b7e151628aed2a6abf7158809cf4f3c");

}  // namespace

// F.2.1 (CBC-AES128), F.2.3 (CBC-AES192) and F.2.5 (CBC-AES256). The published ciphertext has no
// padding; ours adds one whole PKCS#7 block after the four.
TEST(AesCbcCipher, MatchesNistSp800_38aAndRoundTrips) {
    struct Case {
        const char* key;
        const char* cipher;
    };
    const Case cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
         "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    };
    for (const Case& c : cases) {
        const AesCbcCipher aes(FromHex(c.key), kIv);
        const auto sealed = aes.Encrypt(kPlain);
        ASSERT_EQ(sealed.size(), kPlain.size() + AesCbcCipher::BlockSize);
        EXPECT_EQ(ToHex(std::span(sealed).first(kPlain.size())), c.cipher) << c.key;
        EXPECT_EQ(aes.Decrypt(sealed), kPlain) << c.key;
    }
}

TEST(AesCbcCipher, PadsEveryLengthToWholeBlocks) {
    const AesCbcCipher aes(kKey128, kIv);
    for (const std::size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const std::vector<std::uint8_t> plain(length, 0x5a);
        const auto sealed = aes.Encrypt(plain);
        EXPECT_EQ(sealed.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(aes.Decrypt(sealed), plain) << length;
    }
}

TEST(AesCbcCipher, RejectsBadKeyAndVectorSizes) {
    EXPECT_THROW(AesCbcCipher(std::vector<std::uint8_t>(15), kIv), engine::ArgumentError);
    EXPECT_THROW(AesCbcCipher(std::vector<std::uint8_t>(64), kIv), engine::ArgumentError);
    EXPECT_THROW(AesCbcCipher(kKey128, std::vector<std::uint8_t>(8)), engine::ArgumentError);
}

TEST(AesCbcCipher, DamagedOrForeignCiphertextIsADecodeError) {
    const AesCbcCipher aes(kKey128, kIv);
    const auto sealed = aes.Encrypt(kPlain);
    EXPECT_THROW(aes.Decrypt({}), engine::DecodeError);
    EXPECT_THROW(aes.Decrypt(std::span(sealed).first(sealed.size() - 1)), engine::DecodeError);
    const AesCbcCipher other(FromHex("000102030405060708090a0b0c0d0e0f"), kIv);
    EXPECT_THROW(other.Decrypt(sealed), engine::DecodeError);
}
