#pragma once
// ServerNetworkServiceProxy: the account, mail and cloud requests sent to a remote server, each as
// one message in the caller's call: the 16-bit identifier, then the arguments in signature order
// (records as objects), reliable and ordered, through a codec of its own (NetworkServiceProxy).
// Besides the interface it sends the two ladder requests only a proxy has.
//
//     auto proxy = std::make_shared<ServerNetworkServiceProxy>(NetworkCore::Instance().Client());
//     ClientNetworkService::SetServerService(proxy);
//     proxy->GetLadderLeaderboard(LadderTournamentGroup::Gold1, 0, 99);

#include <memory>

#include "services/account/IServerNetworkService.h"
#include "services/network/NetClient.h"
#include "services/network/NetworkServiceProxy.h"

namespace Vantor::Quillan {

class ServerNetworkServiceProxy final : public IServerNetworkService, public NetworkServiceProxy {
public:
    // engine::ArgumentNullError without a client.
    explicit ServerNetworkServiceProxy(std::shared_ptr<NetClient> client);

#define QUILLAN_ACCOUNT_PROXY_REQUEST(Name, Id, ...) void Name(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) override;
#define QUILLAN_ACCOUNT_PROXY_ONLY_REQUEST(Name, Id, ...) void Name(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__));
    QUILLAN_SERVER_NETWORK_SERVICE_OPERATIONS(QUILLAN_ACCOUNT_PROXY_REQUEST, QUILLAN_ACCOUNT_PROXY_ONLY_REQUEST)
#undef QUILLAN_ACCOUNT_PROXY_REQUEST
#undef QUILLAN_ACCOUNT_PROXY_ONLY_REQUEST
};

}  // namespace Vantor::Quillan
