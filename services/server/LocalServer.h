#pragma once
// The host of the game service inside the app. Each frame it first dispatches what the network
// brought, then takes the batch of requests recorded since the last frame and runs it in order,
// so a request made by a network handler runs in the same frame and one made while the batch
// runs waits for the next. A request that throws is logged as an error ("A request failed: {0}:
// {1}", the request with its passwords and tokens masked, and the error) and the rest of the
// batch runs on, in order.
//
// The host drives parts that it is given; a part left empty is a step skipped:
//   service             the rules service that owns the documents (Init, its Requests, EndGame,
//                       Shutdown);
//   hub                 the client hub the rules answer through, given to them before their Init;
//   createRequestQueue  wraps the rules service in the request queue and installs that queue as
//                       the client hub's server service, so every request from then on is queued
//                       (ServerServiceWrapper::Install, which ServerManager::CreateHost uses);
//   bindAccountNetwork  binds the account protocol to the network core's current client: its
//                       proxy, and its reply handlers added to the core's table.
// Init runs, in order: the network binding (the core's handler table cleared, then the account
// binding), the hub given to the service, service Init, the request queue. RebindNetwork repeats
// only the network binding and keeps the service, the queue and every request waiting in it.

#include <functional>
#include <memory>

#include "services/network/NetworkCore.h"
#include "services/server/ILocalServerService.h"
#include "services/server/IRequestQueue.h"
#include "services/server/IServer.h"

namespace Vantor::Quillan {

class LocalServer final : public IServer {
public:
    struct Parts {
        ILocalServerService* service = nullptr;
        ClientService* hub = nullptr;
        std::function<std::shared_ptr<IRequestQueue>(ILocalServerService&)> createRequestQueue;
        std::function<void(NetworkCore&)> bindAccountNetwork;
    };

    LocalServer(NetworkCore& network, Parts parts);

    void Init() override;
    void Update() override;
    // Closes the network client, then saves one last time and stops the rules service.
    void Shutdown() override;
    void RebindNetwork() override;

    IRequestQueue* RequestQueue() const { return requestQueue_.get(); }

private:
    void BindNetwork();
    void RunBatch();

    NetworkCore& network_;
    Parts parts_;
    std::shared_ptr<IRequestQueue> requestQueue_;
};

}  // namespace Vantor::Quillan
