#include "engine/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/Error.h"
#include "engine/crypto/CryptoDetail.h"

namespace engine {

using cryptodetail::CheckedLength;
using cryptodetail::ThrowLibraryError;

std::vector<std::uint8_t> Crypto::Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                                                 std::span<const std::uint8_t> salt, int iterations,
                                                 std::size_t outputLength) {
    if (iterations < 1) throw ArgumentError("PBKDF2 needs at least one iteration");
    if (outputLength == 0) throw ArgumentError("PBKDF2 output length must be positive");
    std::vector<std::uint8_t> key(outputLength);
    // libcrypto wants non-null pointers even for empty inputs.
    static const std::uint8_t empty = 0;
    const auto* pass = password.empty() ? &empty : password.data();
    const auto* saltBytes = salt.empty() ? &empty : salt.data();
    if (PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(pass), CheckedLength(password.size(), "password"),
                               saltBytes, CheckedLength(salt.size(), "salt"), iterations,
                               CheckedLength(outputLength, "output length"), key.data()) != 1) {
        ThrowLibraryError("PBKDF2");
    }
    return key;
}

Crypto::Md5Digest Crypto::Md5(std::span<const std::uint8_t> data) {
    Md5Digest digest{};
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr) != 1 || size != Md5Size) {
        ThrowLibraryError("MD5");
    }
    return digest;
}

std::vector<std::uint8_t> Crypto::RandomBytes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    FillRandom(bytes);
    return bytes;
}

void Crypto::FillRandom(std::span<std::uint8_t> out) {
    if (out.empty()) return;
    if (RAND_bytes(out.data(), CheckedLength(out.size(), "random byte count")) != 1) ThrowLibraryError("RAND_bytes");
}

bool Crypto::ConstantTimeEquals(std::span<const std::uint8_t> lhs, std::span<const std::uint8_t> rhs) {
    if (lhs.size() != rhs.size()) return false;
    return lhs.empty() || CRYPTO_memcmp(lhs.data(), rhs.data(), lhs.size()) == 0;
}

std::span<const std::uint8_t> Crypto::Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace engine
