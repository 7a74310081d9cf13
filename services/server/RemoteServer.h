#pragma once
// The host of the game service behind the network: requests go out through a proxy as they are
// made, and answers come back through the network core's pump, once per frame.
//
// installProxy makes the request proxies over the network core's current client, installs them
// as the hubs' server services and fills the core's handler table with the answers' handlers; it
// runs at Init, after the table is cleared, and again for each new client. Left empty, no proxy
// is installed.

#include <functional>

#include "services/network/NetworkCore.h"
#include "services/server/IServer.h"

namespace Vantor::Quillan {

class RemoteServer final : public IServer {
public:
    struct Parts {
        std::function<void(NetworkCore&)> installProxy;
    };

    RemoteServer(NetworkCore& network, Parts parts);

    void Init() override;
    void Update() override;
    void Shutdown() override;
    void RebindNetwork() override;

private:
    NetworkCore& network_;
    Parts parts_;
};

}  // namespace Vantor::Quillan
