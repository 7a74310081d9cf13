#pragma once
// A host of the game service: the local one in the app, or the remote one behind the network.
// The server manager makes one when the network core is initialised, updates it every frame and
// shuts it down on quit. When the network core makes a new client later, the host keeps what it
// has and only takes the new client (RebindNetwork), so nothing waiting in it is lost.

namespace Vantor::Quillan {

class IServer {
public:
    virtual ~IServer() = default;

    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void Shutdown() = 0;
    // The network core has a new client: bind to it whatever of the host uses the network.
    virtual void RebindNetwork() = 0;
};

}  // namespace Vantor::Quillan
