#pragma once
// HMAC-SHA1 (RFC 2104) with a key fixed at construction: the seal of every save file. Const and
// safe to use from several threads at once; the key is wiped from memory on destruction.
// Throws ArgumentError for inputs larger than libcrypto takes, Error if libcrypto fails.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class HmacSha1 {
public:
    static constexpr std::size_t DigestSize = 20;
    using Digest = std::array<std::uint8_t, DigestSize>;

    explicit HmacSha1(std::span<const std::uint8_t> key);
    ~HmacSha1();
    HmacSha1(const HmacSha1&) = default;
    HmacSha1& operator=(const HmacSha1&) = default;

    Digest Compute(std::span<const std::uint8_t> data) const;

private:
    std::vector<std::uint8_t> key_;
};

}  // namespace engine
