#pragma once
// MD5 digests of texts, as 32 lower-case hexadecimal digits.

#include <string>
#include <string_view>

namespace Vantor {

class HashUtility {
public:
    // The digest of the text's UTF-8 bytes.
    static std::string GetMD5Hash(std::string_view text);
    // Whether the text's digest equals md5Hash, ignoring the case of its digits.
    static bool VerifyMD5Hash(std::string_view text, std::string_view md5Hash);
};

}  // namespace Vantor
