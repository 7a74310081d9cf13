#include "services/save/SaveEncryption.h"

#include "engine/crypto/Crypto.h"

namespace Vantor::Quillan {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Utf8Text(std::span<const std::uint8_t> bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace

SaveEncryption::SaveEncryption(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               bool useEncryption)
    : codec_(key, iv), hmac_(key), useEncryption_(useEncryption) {}

std::vector<std::uint8_t> SaveEncryption::EncodeString(std::string_view text) const {
    if (useEncryption_) return EncryptString(text, codec_);
    const auto bytes = engine::Crypto::Bytes(text);
    return {bytes.begin(), bytes.end()};
}

std::string SaveEncryption::DecodeString(std::span<const std::uint8_t> payload) const {
    if (useEncryption_) return DecryptString(payload, codec_);
    return Utf8Text(payload);
}

engine::HmacSha1::Digest SaveEncryption::GetHmac(std::span<const std::uint8_t> payload) const {
    return hmac_.Compute(payload);
}

std::vector<std::uint8_t> SaveEncryption::EncryptString(std::string_view text, const engine::AesCbcCipher& cipher) {
    return cipher.Encrypt(engine::Crypto::Bytes(text));
}

std::string SaveEncryption::DecryptString(std::span<const std::uint8_t> bytes, const engine::AesCbcCipher& cipher) {
    return Utf8Text(cipher.Decrypt(bytes));
}

}  // namespace Vantor::Quillan
