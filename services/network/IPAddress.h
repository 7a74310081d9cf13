#pragma once
// A numeric IP address, IPv4 or IPv6, as the network core parses it from configuration. No name
// lookup is ever done: only dotted IPv4 ("127.0.0.1") and the IPv6 text forms ("::1",
// "2001:db8::7", "::ffff:10.0.0.1") are accepted.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor::Quillan {

class IPAddress {
public:
    enum class Family : std::uint8_t { IPv4, IPv6 };

    // The IPv4 address 0.0.0.0.
    IPAddress() = default;
    // Empty when the text is not a numeric address.
    static std::optional<IPAddress> TryParse(std::string_view text);

    Family AddressFamily() const { return family_; }
    bool IsIPv6() const { return family_ == Family::IPv6; }
    // The address in network order: the first 4 bytes for IPv4, all 16 for IPv6.
    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }
    // The canonical text form ("::1", not "0:0:0:0:0:0:0:1").
    std::string ToString() const;

    bool operator==(const IPAddress&) const = default;

private:
    Family family_ = Family::IPv4;
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace Vantor::Quillan
