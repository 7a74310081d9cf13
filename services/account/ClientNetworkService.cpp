/*
 * Holds the process-wide hub for account answers and fills its handler table from the operation
 * list, so a new answer is added in that list and not here.
 */
#include "services/account/ClientNetworkService.h"

#include <utility>

namespace Vantor::Quillan {

ClientNetworkService& ClientNetworkService::Instance() {
    static ClientNetworkService instance;
    return instance;
}

// Registered here, so no account answer can arrive before its handler is in the table.
ClientNetworkService::ClientNetworkService() { RegisterHandlers(); }

void ClientNetworkService::SetServerService(std::shared_ptr<IServerNetworkService> service) {
    Instance().serverService_ = std::move(service);
}

void ClientNetworkService::RegisterHandlers() {
// Adapts a table row to the shared handler macro, which needs only the name; the identifier and
// arguments are dropped.
#define QUILLAN_ACCOUNT_HUB_HANDLER(Name, Id, ...) QUILLAN_SERVICE_HUB_HANDLER(ClientNetworkServiceMsgType, Name)
    QUILLAN_CLIENT_NETWORK_SERVICE_OPERATIONS(QUILLAN_ACCOUNT_HUB_HANDLER)
#undef QUILLAN_ACCOUNT_HUB_HANDLER
}

void ClientNetworkService::RegisterHandler(std::uint16_t msgType, NetworkMessageDelegate handler, std::string_view name) {
    handlers_.RegisterHandler(msgType, std::move(handler), name);
}

}  // namespace Vantor::Quillan
