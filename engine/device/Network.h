#pragma once
// Whether the device can reach a network, and how. Without a value set, a cheap check answers:
// any interface other than loopback that is up and has an address counts as the local network.
// A desktop has no carrier network; ViaCarrier exists for tests and for game code that tells the
// two apart. Tests and the executable set the value with SetReachability.

#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalNetwork };

const char* ToString(NetworkReachability reachability);

class Network {
public:
    static NetworkReachability Reachability();
    // A fixed answer; none goes back to the check.
    static void SetReachability(std::optional<NetworkReachability> reachability);
    // The check itself, ignoring any value set.
    static NetworkReachability Probe();
};

}  // namespace engine
