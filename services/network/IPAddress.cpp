#include "services/network/IPAddress.h"

#include <arpa/inet.h>

namespace Vantor::Quillan {

std::optional<IPAddress> IPAddress::TryParse(std::string_view text) {
    // inet_pton wants a terminated string, and would stop at an embedded zero.
    if (text.size() >= INET6_ADDRSTRLEN || text.find('\0') != std::string_view::npos) return std::nullopt;
    const std::string terminated(text);
    IPAddress address;
    if (inet_pton(AF_INET, terminated.c_str(), address.bytes_.data()) == 1) return address;
    if (inet_pton(AF_INET6, terminated.c_str(), address.bytes_.data()) == 1) {
        address.family_ = Family::IPv6;
        return address;
    }
    return std::nullopt;
}

std::string IPAddress::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(IsIPv6() ? AF_INET6 : AF_INET, bytes_.data(), text, sizeof text);
    return text;
}

}  // namespace Vantor::Quillan
