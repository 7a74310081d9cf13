#pragma once
// IServerService: the 43 requests a client makes of the game service, generated from the request
// table (ServerServiceOperations.h). A request returns nothing and its answers never come inside
// the call: they arrive later as events of the client hub (ClientService). Three kinds of class
// implement it: the rules service, the request queue in front of it (ServerServiceWrapper) and
// the remote proxy.
//
//     ClientService::Instance().ServerService()->BuyCloths(styles);
//
// ServerServiceOps holds a descriptor per request (ServiceOperation.h) and its Method, the
// member function of the interface, so generic code can run a request from recorded values.

#include <array>
#include <string>
#include <string_view>

#include "services/client/ServerServiceMsgType.h"
#include "services/client/ServerServiceOperations.h"
#include "services/client/ServiceOperation.h"

namespace Vantor::Quillan {

class IServerService {
public:
    virtual ~IServerService() = default;

#define QUILLAN_SERVER_REQUEST(Name, Id, ...) virtual void Name(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) = 0;
    QUILLAN_SERVER_SERVICE_OPERATIONS(QUILLAN_SERVER_REQUEST)
#undef QUILLAN_SERVER_REQUEST
};

namespace ServerServiceOps {

#define QUILLAN_SERVER_DESCRIPTOR(Name, Id, ...)                                                            \
    struct Name : ServiceOperation<ServerServiceMsgType::Name __VA_OPT__(, QUILLAN_SERVICE_KINDS(__VA_ARGS__))> { \
        QUILLAN_SERVICE_DESCRIPTOR_BODY(Name, __VA_ARGS__)                                                 \
        static constexpr auto Method = &IServerService::Name;                                              \
    };
QUILLAN_SERVER_SERVICE_OPERATIONS(QUILLAN_SERVER_DESCRIPTOR)
#undef QUILLAN_SERVER_DESCRIPTOR

}  // namespace ServerServiceOps
}  // namespace Vantor::Quillan
