#pragma once
// IClientNetworkService: the 20 answers of the account, mail and cloud protocol, as descriptors
// generated from the answer table (ClientNetworkServiceOperations.h). ClientNetworkService makes
// of each an event, a raise method and a network handler; a server writes each as an answer
// message (ClientNetworkServiceOps::ReplyLogin::WriteMessage).

#include <array>
#include <string>
#include <string_view>

#include "services/account/ClientNetworkServiceMsgType.h"
#include "services/account/ClientNetworkServiceOperations.h"
#include "services/client/ServiceOperation.h"

namespace Vantor::Quillan::ClientNetworkServiceOps {

#define QUILLAN_CLIENT_NETWORK_DESCRIPTOR(Name, Id, ...)                                                    \
    struct Name : ServiceOperation<ClientNetworkServiceMsgType::Name __VA_OPT__(, QUILLAN_SERVICE_KINDS(__VA_ARGS__))> { \
        QUILLAN_SERVICE_DESCRIPTOR_BODY(Name, __VA_ARGS__)                                                 \
    };
QUILLAN_CLIENT_NETWORK_SERVICE_OPERATIONS(QUILLAN_CLIENT_NETWORK_DESCRIPTOR)
#undef QUILLAN_CLIENT_NETWORK_DESCRIPTOR

}  // namespace Vantor::Quillan::ClientNetworkServiceOps
