#pragma once
// An IP address and a port: where the network client connects to.

#include <cstdint>
#include <string>

#include "services/network/IPAddress.h"

namespace Vantor::Quillan {

struct NetEndPoint {
    IPAddress address;
    std::uint16_t port = 0;

    // "127.0.0.1:9050", "[::1]:9050".
    std::string ToString() const;
    bool operator==(const NetEndPoint&) const = default;
};

}  // namespace Vantor::Quillan
