#pragma once
// The stateless primitives of libcrypto that the game uses: key derivation for the save files,
// MD5 for text hashes, secure random bytes and a timing-safe comparison. The keyed objects (HMAC
// and the AES cipher) are HmacSha1 and AesCbcCipher beside this file.
//
// Errors are exceptions of engine/core/Error.h: a bad argument (zero iterations, zero output
// length, an input too large for libcrypto) throws ArgumentError; a failure inside libcrypto, which
// only happens when it cannot allocate or its random source is unavailable, throws Error.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Crypto {
public:
    static constexpr std::size_t Md5Size = 16;
    using Md5Digest = std::array<std::uint8_t, Md5Size>;

    // PBKDF2 (RFC 2898) with HMAC-SHA1 as the pseudo-random function.
    static std::vector<std::uint8_t> Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                                                    std::span<const std::uint8_t> salt, int iterations,
                                                    std::size_t outputLength);

    static Md5Digest Md5(std::span<const std::uint8_t> data);

    // Bytes from the operating system's cryptographic random source.
    static std::vector<std::uint8_t> RandomBytes(std::size_t count);
    static void FillRandom(std::span<std::uint8_t> out);

    // Compares in time that depends only on the length, so a MAC check leaks nothing of where the
    // bytes differ. Inputs of different lengths are unequal.
    static bool ConstantTimeEquals(std::span<const std::uint8_t> lhs, std::span<const std::uint8_t> rhs);

    // The bytes of a text as they stand (UTF-8 for the game's texts), for the functions above.
    static std::span<const std::uint8_t> Bytes(std::string_view text);
};

}  // namespace engine
