#pragma once
// SaveEncryption: how save files are sealed, fixed once from the key material of the
// EncryptionService settings. The payload of a file is the JSON text, AES-CBC encrypted with
// PKCS#7 padding when encryption is on (plain UTF-8 when off); an HMAC-SHA1 of the payload,
// keyed with the AES key, follows it. The vector is fixed, so the same text always seals to the
// same bytes.
//
// Immutable and safe to use from several threads at once: the save service keeps its own
// reference, so the writer never depends on the scene component that made it.
//
// Errors: a key that is not 16, 24 or 32 bytes or a vector that is not 16 throws ArgumentError;
// DecodeString of bytes that do not decrypt (damaged, another key, encryption switched) throws
// DecodeError.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/AesCbcCipher.h"
#include "engine/crypto/HmacSha1.h"

namespace Vantor::Quillan {

class SaveEncryption {
public:
    SaveEncryption(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv, bool useEncryption);

    const engine::AesCbcCipher& Codec() const { return codec_; }
    const engine::HmacSha1& Hmac() const { return hmac_; }
    bool UseEncryption() const { return useEncryption_; }

    // The payload of a text: encrypted when encryption is on, else its UTF-8 bytes.
    std::vector<std::uint8_t> EncodeString(std::string_view text) const;
    // The text of a payload; a leading byte-order mark is dropped.
    std::string DecodeString(std::span<const std::uint8_t> payload) const;
    engine::HmacSha1::Digest GetHmac(std::span<const std::uint8_t> payload) const;

    static std::vector<std::uint8_t> EncryptString(std::string_view text, const engine::AesCbcCipher& cipher);
    static std::string DecryptString(std::span<const std::uint8_t> bytes, const engine::AesCbcCipher& cipher);

private:
    engine::AesCbcCipher codec_;
    engine::HmacSha1 hmac_;
    bool useEncryption_;
};

}  // namespace Vantor::Quillan
