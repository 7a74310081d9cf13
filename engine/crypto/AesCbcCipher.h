#pragma once
// AES in CBC mode with PKCS#7 padding, with a key and initialisation vector fixed at construction:
// the cipher of the save files. The key length picks AES-128, -192 or -256. Const and safe to use
// from several threads at once; key and vector are wiped from memory on destruction.
//
// Errors: a key that is not 16, 24 or 32 bytes or a vector that is not 16 throws ArgumentError;
// Decrypt of bytes that are not whole blocks, or whose padding is wrong (a damaged file or another
// key), throws DecodeError; a failure inside libcrypto throws Error.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class AesCbcCipher {
public:
    static constexpr std::size_t BlockSize = 16;
    static constexpr std::size_t IvSize = 16;

    AesCbcCipher(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv);
    ~AesCbcCipher();
    AesCbcCipher(const AesCbcCipher&) = default;
    AesCbcCipher& operator=(const AesCbcCipher&) = default;

    // The result is a positive multiple of 16 bytes: a whole padding block is added to input that
    // is already block-aligned, empty input included.
    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain) const;
    std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> cipher) const;

private:
    std::vector<std::uint8_t> Run(std::span<const std::uint8_t> input, bool encrypt) const;

    std::vector<std::uint8_t> key_;
    std::vector<std::uint8_t> iv_;
};

}  // namespace engine
