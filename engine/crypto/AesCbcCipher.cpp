#include "engine/crypto/AesCbcCipher.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

#include "engine/core/Error.h"
#include "engine/crypto/CryptoDetail.h"

namespace engine {
namespace {

const EVP_CIPHER* CipherForKey(std::size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

}  // namespace

AesCbcCipher::AesCbcCipher(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv)
    : key_(key.begin(), key.end()), iv_(iv.begin(), iv.end()) {
    if (!CipherForKey(key_.size())) throw ArgumentError("AES key must be 16, 24 or 32 bytes");
    if (iv_.size() != IvSize) throw ArgumentError("AES initialisation vector must be 16 bytes");
}

AesCbcCipher::~AesCbcCipher() {
    if (!key_.empty()) OPENSSL_cleanse(key_.data(), key_.size());
    if (!iv_.empty()) OPENSSL_cleanse(iv_.data(), iv_.size());
}

std::vector<std::uint8_t> AesCbcCipher::Encrypt(std::span<const std::uint8_t> plain) const {
    return Run(plain, true);
}

std::vector<std::uint8_t> AesCbcCipher::Decrypt(std::span<const std::uint8_t> cipher) const {
    if (cipher.empty() || cipher.size() % BlockSize != 0) {
        throw DecodeError("AES ciphertext is not a whole number of blocks");
    }
    return Run(cipher, false);
}

std::vector<std::uint8_t> AesCbcCipher::Run(std::span<const std::uint8_t> input, bool encrypt) const {
    const int inputLength = cryptodetail::CheckedLength(input.size(), "AES input");
    ContextPtr context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), CipherForKey(key_.size()), nullptr, key_.data(), iv_.data(),
                                      encrypt ? 1 : 0) != 1) {
        cryptodetail::ThrowLibraryError("AES set-up");
    }
    std::vector<std::uint8_t> output(input.size() + BlockSize);
    int written = 0;
    static const std::uint8_t empty = 0;
    const std::uint8_t* const in = input.empty() ? &empty : input.data();
    if (EVP_CipherUpdate(context.get(), output.data(), &written, in, inputLength) != 1) {
        cryptodetail::ThrowLibraryError("AES");
    }
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        if (!encrypt) {
            ERR_clear_error();
            OPENSSL_cleanse(output.data(), output.size());
            throw DecodeError("AES padding is wrong: damaged data or another key");
        }
        cryptodetail::ThrowLibraryError("AES");
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace engine
