#pragma once
// ServerServiceProxy: the game's requests sent to a remote server, each as one message in the
// caller's call: the 16-bit identifier, then the arguments in signature order, nothing between
// or after (ServiceArgument.h gives each kind's form), reliable and ordered, through a codec of
// its own (NetworkServiceProxy). It keeps nothing between requests; the answers come back through
// the client hub's network handlers.
//
//     ClientService::Instance().SetServerService(std::make_shared<ServerServiceProxy>(core.Client()));

#include <memory>

#include "services/client/IServerService.h"
#include "services/network/NetClient.h"
#include "services/network/NetworkServiceProxy.h"

namespace Vantor::Quillan {

class ServerServiceProxy final : public IServerService, public NetworkServiceProxy {
public:
    // engine::ArgumentNullError without a client.
    explicit ServerServiceProxy(std::shared_ptr<NetClient> client);

#define QUILLAN_GAME_PROXY_REQUEST(Name, Id, ...) void Name(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) override;
    QUILLAN_SERVER_SERVICE_OPERATIONS(QUILLAN_GAME_PROXY_REQUEST)
#undef QUILLAN_GAME_PROXY_REQUEST
};

}  // namespace Vantor::Quillan
