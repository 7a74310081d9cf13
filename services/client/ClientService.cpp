/*
 * Provides the shared hub and fills its handler table from the answer table. Constructing a hub
 * registers nothing: RegisterHandlers has to run before a host adds the hub's table to the network
 * core's, or network answers have no way to the events.
 */
#include "services/client/ClientService.h"

namespace Vantor::Quillan {

// Created on the first call and the same object from then on; hubs constructed directly keep
// separate events and handlers.
ClientService& ClientService::Instance() {
    static ClientService instance;
    return instance;
}

// The expansion gives one registration per table row, so a new operation is registered without an
// edit here. The key comes from the ClientServiceMsgType entry of the same name; the row's Id is
// not used directly.
void ClientService::RegisterHandlers() {
#define QUILLAN_HUB_HANDLER(Name, Id, ...) QUILLAN_SERVICE_HUB_HANDLER(ClientServiceMsgType, Name)
    QUILLAN_CLIENT_SERVICE_OPERATIONS(QUILLAN_HUB_HANDLER)
#undef QUILLAN_HUB_HANDLER
}

// Adds a single handler to the same table that RegisterHandlers fills, for instance one that is
// not generated from the operation table.
void ClientService::RegisterHandler(std::uint16_t msgType, NetworkMessageDelegate handler, std::string_view name) {
    handlers_.RegisterHandler(msgType, std::move(handler), name);
}

}  // namespace Vantor::Quillan
