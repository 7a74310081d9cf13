#include "engine/device/Network.h"

#include <gtest/gtest.h>

using engine::Network;
using engine::NetworkReachability;

TEST(Network, ASetValueWinsOverTheCheckUntilCleared) {
    for (const auto value : {NetworkReachability::NotReachable, NetworkReachability::ViaCarrier,
                             NetworkReachability::ViaLocalNetwork}) {
        Network::SetReachability(value);
        EXPECT_EQ(Network::Reachability(), value) << engine::ToString(value);
    }
    Network::SetReachability(std::nullopt);
    EXPECT_EQ(Network::Reachability(), Network::Probe());
    EXPECT_NE(Network::Probe(), NetworkReachability::ViaCarrier) << "the check never claims a carrier network";
}
