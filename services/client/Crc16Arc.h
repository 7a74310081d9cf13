#pragma once
// The 16-bit identifier of a service operation: the CRC-16/ARC checksum of its name's ASCII bytes
// (reflected polynomial 0xA001, initial value 0, no final exclusive-or). It is what a message of
// the remote protocol starts with, so the names bind letter for letter. Evaluated at compile time
// by the message type enumerations.
//
//     static_assert(Crc16Arc("CreateAccount") == 3795);

#include <cstdint>
#include <string_view>

namespace Vantor::Quillan {

constexpr std::uint16_t Crc16Arc(std::string_view text) {
    std::uint16_t crc = 0;
    for (const char c : text) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

}  // namespace Vantor::Quillan
