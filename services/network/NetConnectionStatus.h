#pragma once
// Where the network client's one connection stands. A status change reaches the main thread as
// an incoming message of the kind StatusChanged (the status as one byte, then a reason text).

#include <cstdint>

namespace Vantor::Quillan {

enum class NetConnectionStatus : std::uint8_t {
    None = 0,          // never connected
    Connecting = 1,    // a connection was asked for and is being set up
    Connected = 2,
    Disconnecting = 3, // a disconnection was asked for and the peer has not confirmed it yet
    Disconnected = 4,
};

// The member's name; "Unknown" for any other value.
const char* ToString(NetConnectionStatus status);

}  // namespace Vantor::Quillan
