#pragma once
// IClientService: the 54 replies and pushes of the game service, as descriptors generated from
// the answer table (ClientServiceOperations.h). No class implements them as an interface: the
// client hub (ClientService) makes of each an event, a raise method and a network handler, and a
// server writes each as an answer message (ClientServiceOps::ReplyStartChat::WriteMessage).

#include <array>
#include <string>
#include <string_view>

#include "services/client/ClientServiceMsgType.h"
#include "services/client/ClientServiceOperations.h"
#include "services/client/ServiceOperation.h"

namespace Vantor::Quillan::ClientServiceOps {

#define QUILLAN_CLIENT_DESCRIPTOR(Name, Id, ...)                                                            \
    struct Name : ServiceOperation<ClientServiceMsgType::Name __VA_OPT__(, QUILLAN_SERVICE_KINDS(__VA_ARGS__))> { \
        QUILLAN_SERVICE_DESCRIPTOR_BODY(Name, __VA_ARGS__)                                                 \
    };
QUILLAN_CLIENT_SERVICE_OPERATIONS(QUILLAN_CLIENT_DESCRIPTOR)
#undef QUILLAN_CLIENT_DESCRIPTOR

}  // namespace Vantor::Quillan::ClientServiceOps
