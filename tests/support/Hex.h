#pragma once
// Hex text to bytes and back, for known-answer vectors written as they are published.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Spaces are skipped, so vectors can be grouped as printed.
std::vector<std::uint8_t> FromHex(std::string_view hex);
std::string ToHex(std::span<const std::uint8_t> bytes);

}  // namespace testsupport
