#pragma once
// What the hosts bind to the network core's current client, as ServerManager::CreateHost gives
// them as parts (LocalServer::Parts::bindAccountNetwork, RemoteServer::Parts::installProxy).
// Both run after the host has cleared the core's handler table, at Init and again for each new
// client, so each makes its proxies anew over that client.
//
// BindAccount (local play): a ServerNetworkServiceProxy, kept by the rules service as its remote
// account service and set as ClientNetworkService::ServerService; the account hub's 20 handlers
// added to the core's table.
//
// InstallProxies (remote play): a ServerServiceProxy as the game hub's server service and a
// ServerNetworkServiceProxy as ClientNetworkService::ServerService; the core's table gets the 20 account handlers
// and the game hub's handlers of every other identifier. The five identifiers both protocols use
// (ReplyCreateAccount, ReplyLogin, ReplyLogout, ReplySetUsername, ReplySetUserIcon) go to the
// account handlers, whose events the login and session controllers hear; the game's five have no
// subscriber.

#include "services/account/ClientNetworkService.h"
#include "services/client/ClientService.h"
#include "services/network/NetworkCore.h"
#include "services/server/LocalServerService.h"

namespace Vantor::Quillan {

class NetworkBindings {
public:
    static void BindAccount(NetworkCore& core, LocalServerService& rules, ClientNetworkService& account);
    static void InstallProxies(NetworkCore& core, ClientService& hub, ClientNetworkService& account);
};

}  // namespace Vantor::Quillan
