#include "engine/crypto/HmacSha1.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/crypto/CryptoDetail.h"

namespace engine {

HmacSha1::HmacSha1(std::span<const std::uint8_t> key) : key_(key.begin(), key.end()) {
    cryptodetail::CheckedLength(key_.size(), "HMAC key");
}

HmacSha1::~HmacSha1() {
    if (!key_.empty()) OPENSSL_cleanse(key_.data(), key_.size());
}

HmacSha1::Digest HmacSha1::Compute(std::span<const std::uint8_t> data) const {
    static const std::uint8_t empty = 0;
    Digest digest{};
    unsigned int size = 0;
    if (HMAC(EVP_sha1(), key_.empty() ? &empty : key_.data(), static_cast<int>(key_.size()),
             data.empty() ? &empty : data.data(), data.size(), digest.data(), &size) == nullptr ||
        size != DigestSize) {
        cryptodetail::ThrowLibraryError("HMAC-SHA1");
    }
    return digest;
}

}  // namespace engine
