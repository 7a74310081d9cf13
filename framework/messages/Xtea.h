#pragma once
// XTEA, the 64-bit block cipher of Wheeler and Needham: a 128-bit key and 32 cycles (64 Feistel
// rounds). Bytes map to 32-bit words big-endian, key and blocks alike, as in the published test
// vectors. The per-round key words are computed once, at construction.
//
// Key from a phrase (our own rule; both ends of a connection run this code): the key is the
// 16-byte MD5 digest of the phrase's UTF-8 bytes. The phrase only obscures traffic from casual
// eyes; it is not a secret that protects anything.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Vantor {

class Xtea {
public:
    static constexpr std::size_t BlockSize = 8;
    static constexpr std::size_t KeySize = 16;

    explicit Xtea(std::span<const std::uint8_t, KeySize> key);
    static Xtea FromPhrase(std::string_view phrase);

    void EncryptBlock(std::span<std::uint8_t, BlockSize> block) const;
    void DecryptBlock(std::span<std::uint8_t, BlockSize> block) const;
    // Each 8-byte block on its own, in place; the size must be a multiple of 8 (ArgumentError).
    void EncryptBlocks(std::span<std::uint8_t> bytes) const;
    void DecryptBlocks(std::span<std::uint8_t> bytes) const;

private:
    std::array<std::uint32_t, 64> roundKeys_{};  // two per cycle
};

}  // namespace Vantor
