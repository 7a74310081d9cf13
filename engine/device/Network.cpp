#include "engine/device/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace engine {
namespace {

// -1 while no value is set.
std::atomic<int> fixedReachability{-1};

}  // namespace

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable: return "NotReachable";
        case NetworkReachability::ViaCarrier: return "ViaCarrier";
        case NetworkReachability::ViaLocalNetwork: return "ViaLocalNetwork";
    }
    return "NotReachable";
}

NetworkReachability Network::Reachability() {
    const int fixed = fixedReachability.load();
    if (fixed >= 0) return static_cast<NetworkReachability>(fixed);
    return Probe();
}

void Network::SetReachability(std::optional<NetworkReachability> reachability) {
    fixedReachability.store(reachability ? static_cast<int>(*reachability) : -1);
}

NetworkReachability Network::Probe() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next) {
        if (!entry->ifa_addr) continue;
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
             !(flags & IFF_LOOPBACK);
    }
    ::freeifaddrs(interfaces);
    return up ? NetworkReachability::ViaLocalNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
