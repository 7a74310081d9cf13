#pragma once
// ClientNetworkService: where the account, mail and cloud protocol meets the client. It holds the
// server service those requests go to, and for each answer of its table
// (ClientNetworkServiceOperations.h) one event, one raise method and one network handler, as
// ClientService does for the game's answers (same event rule, same reading of a message: every
// argument before any subscriber; a push hands on the message, read position after the type).
//
//     auto login = ClientNetworkService::Instance().ReplyLoginEvent().SubscribeScoped(
//         [](LoginResult result, const std::shared_ptr<LoginReplyMessage>& reply) { ... });
//     ClientNetworkService::ServerService()->Login(args);
//
// The 20 handlers are in Handlers() from construction, under their ClientNetworkServiceMsgType
// values, so a host only adds that table to the network core's; RegisterHandlers enters them
// again (replacing, with the table's warning). Five identifiers are also the game's answers with
// other payloads: one network table holds one set of them. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/messages/MessageBuffer.h"
#include "framework/messages/NetworkMessageHandlers.h"
#include "services/account/IClientNetworkService.h"
#include "services/account/IServerNetworkService.h"
#include "services/client/ServiceEvents.h"

namespace Vantor::Quillan {

class ClientNetworkService {
public:
    static ClientNetworkService& Instance();

    // A service of its own, for tests; the game uses Instance().
    ClientNetworkService();
    ClientNetworkService(const ClientNetworkService&) = delete;
    ClientNetworkService& operator=(const ClientNetworkService&) = delete;

    // Where the process-wide instance's requests go: empty until a host or the debug window sets
    // the proxy. Read it at each request; a new host initialisation replaces it.
    static const std::shared_ptr<IServerNetworkService>& ServerService() { return Instance().serverService_; }
    static void SetServerService(std::shared_ptr<IServerNetworkService> service);

#define QUILLAN_ACCOUNT_HUB_OPERATION(Name, Id, ...) \
    QUILLAN_SERVICE_HUB_MEMBERS(ClientNetworkServiceOps, Name __VA_OPT__(, __VA_ARGS__))
    QUILLAN_CLIENT_NETWORK_SERVICE_OPERATIONS(QUILLAN_ACCOUNT_HUB_OPERATION)
#undef QUILLAN_ACCOUNT_HUB_OPERATION

    // Enters every network handler above in Handlers(), in declaration order.
    void RegisterHandlers();
    void RegisterHandler(std::uint16_t msgType, NetworkMessageDelegate handler, std::string_view name = {});
    NetworkMessageHandlers& Handlers() { return handlers_; }

private:
    std::shared_ptr<IServerNetworkService> serverService_;
    NetworkMessageHandlers handlers_;

#define QUILLAN_ACCOUNT_HUB_EVENT(Name, Id, ...) ClientNetworkServiceOps::Name::Arguments::Event Name##Event_;
    QUILLAN_CLIENT_NETWORK_SERVICE_OPERATIONS(QUILLAN_ACCOUNT_HUB_EVENT)
#undef QUILLAN_ACCOUNT_HUB_EVENT
};

}  // namespace Vantor::Quillan
