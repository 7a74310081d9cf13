#pragma once
// IServerNetworkService: the 23 requests of the account, mail and cloud protocol, generated from
// its request table (ServerNetworkServiceOperations.h). Each returns nothing; the answers come
// back later as events of ClientNetworkService. The proxy implements it and adds the two
// requests the interface leaves out (StartLadderTournament, GetLadderLeaderboard).
//
//     ClientNetworkService::Instance().ServerService()->Login(args);
//
// ServerNetworkServiceOps holds one descriptor per request, proxy-only ones included
// (ServiceOperation.h); Method exists for the interface's requests.

#include <array>
#include <string>
#include <string_view>

#include "services/account/ServerNetworkServiceMsgType.h"
#include "services/account/ServerNetworkServiceOperations.h"
#include "services/client/ServiceOperation.h"

namespace Vantor::Quillan {

class IServerNetworkService {
public:
    virtual ~IServerNetworkService() = default;

#define QUILLAN_SERVER_NETWORK_REQUEST(Name, Id, ...) virtual void Name(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) = 0;
    QUILLAN_SERVER_NETWORK_INTERFACE_OPERATIONS(QUILLAN_SERVER_NETWORK_REQUEST)
#undef QUILLAN_SERVER_NETWORK_REQUEST
};

namespace ServerNetworkServiceOps {

#define QUILLAN_SERVER_NETWORK_DESCRIPTOR(Name, Id, ...)                                                    \
    struct Name : ServiceOperation<ServerNetworkServiceMsgType::Name __VA_OPT__(, QUILLAN_SERVICE_KINDS(__VA_ARGS__))> { \
        QUILLAN_SERVICE_DESCRIPTOR_BODY(Name, __VA_ARGS__)                                                 \
    };
QUILLAN_SERVER_NETWORK_ALL_OPERATIONS(QUILLAN_SERVER_NETWORK_DESCRIPTOR)
#undef QUILLAN_SERVER_NETWORK_DESCRIPTOR

}  // namespace ServerNetworkServiceOps
}  // namespace Vantor::Quillan
