#include "framework/utility/HashUtility.h"

#include <cctype>

#include "engine/crypto/Crypto.h"

namespace Vantor {

std::string HashUtility::GetMD5Hash(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const engine::Crypto::Md5Digest digest = engine::Crypto::Md5(engine::Crypto::Bytes(text));
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0f];
    }
    return hex;
}

bool HashUtility::VerifyMD5Hash(std::string_view text, std::string_view md5Hash) {
    const std::string hash = GetMD5Hash(text);
    if (hash.size() != md5Hash.size()) return false;
    for (std::size_t i = 0; i < hash.size(); ++i) {
        if (hash[i] != std::tolower(static_cast<unsigned char>(md5Hash[i]))) return false;
    }
    return true;
}

}  // namespace Vantor
