#pragma once
// A 128-bit globally unique identifier. New ones are random (version 4); the text form is the
// 36-character "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower-case hexadecimal.

#include <array>
#include <cstdint>
#include <string>

namespace Vantor {

class Guid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    Guid() = default;  // all zero
    explicit Guid(const Bytes& bytes) : bytes_(bytes) {}

    static Guid NewGuid();

    const Bytes& ToBytes() const { return bytes_; }
    std::string ToString() const;
    bool operator==(const Guid&) const = default;

private:
    Bytes bytes_{};
};

}  // namespace Vantor
