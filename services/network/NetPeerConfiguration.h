#pragma once
// The settings a network client is made with. The application identifier travels with every
// connection request, and a server refuses clients whose identifier differs from its own.

#include <string>

namespace Vantor::Quillan {

struct NetPeerConfiguration {
    std::string appIdentifier;
    // Set when the server address is an IPv6 address. The UDP transport of this build speaks
    // IPv4 only and refuses to connect to IPv6 addresses; the switch records what was asked for.
    bool enableIPv6 = false;
};

}  // namespace Vantor::Quillan
