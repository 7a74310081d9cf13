#pragma once
// ClientService: the hub where the client side meets the game service. It holds the server
// service to which every screen sends its requests, and it carries every answer back: for each
// reply and push of the answer table (ClientServiceOperations.h) it has one event, one raise
// method that the local rules call, and one network handler that decodes the same answer from a
// network message.
//
//     auto chat = hub.ReplyStartChatEvent().SubscribeScoped([](ENPCType npc, bool autoSkip) { ... });
//     hub.ServerService()->LoadLearnChat();     // answered later: never inside the call
//     hub.RaiseReplyStartChatEvent(ENPCType::Lead, true);     // the rules
//     hub.ReplyStartChat(message);              // a network handler: reads npcType, autoSkip
//
// For each operation, say ReplyStartChat: ReplyStartChatEvent() is the engine::Event its
// subscribers take (the operation's arguments, in order; text as const std::string&, records as
// const std::shared_ptr<R>&, which may be null); RaiseReplyStartChatEvent(arguments) calls the
// subscribers; ReplyStartChat(message) reads the arguments from an incoming message whose 16-bit
// type has been read, then calls them. A raise follows the engine's event rule: the subscribers
// present when it starts, in subscription order, minus any removed during it (never called
// afterwards); one that unsubscribes itself inside its handler has still run once, and one added
// during a raise runs from the next. A handler reads every argument before any subscriber runs, so
// a message cut short raises nothing (engine::DecodeError, which the network pump catches).
//
// The three pushes (PushPlayerData, PushInventoryData, PushStateData) pass a message buffer with
// a document's change set. The raise method takes the buffer the rules wrote and, once the
// subscribers have read it, gives it back to the network core's pool; the network handler hands
// on the incoming message itself, read position right after the type. Either way a subscriber
// reads what it needs during the call.
//
// RegisterHandlers enters the 54 network handlers in the hub's own handler table under their
// ClientServiceMsgType values; a host that wants network answers to reach the events adds that
// table to the network core's. Main thread only.

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "framework/messages/MessageBuffer.h"
#include "framework/messages/NetworkMessageHandlers.h"
#include "services/client/IClientService.h"
#include "services/client/IServerService.h"
#include "services/client/ServiceEvents.h"

namespace Vantor::Quillan {

class ClientService {
public:
    static ClientService& Instance();

    // A hub of its own, for tests; the game uses Instance().
    ClientService() = default;
    ClientService(const ClientService&) = delete;
    ClientService& operator=(const ClientService&) = delete;

    // Where requests go: empty until a host installs the request queue or the remote proxy. Read
    // it at each request; a new host initialisation may replace it.
    const std::shared_ptr<IServerService>& ServerService() const { return serverService_; }
    void SetServerService(std::shared_ptr<IServerService> serverService) { serverService_ = std::move(serverService); }

#define QUILLAN_HUB_OPERATION(Name, Id, ...) QUILLAN_SERVICE_HUB_MEMBERS(ClientServiceOps, Name __VA_OPT__(, __VA_ARGS__))
    QUILLAN_CLIENT_SERVICE_OPERATIONS(QUILLAN_HUB_OPERATION)
#undef QUILLAN_HUB_OPERATION

    // Enters every network handler above in Handlers(), in declaration order.
    void RegisterHandlers();
    void RegisterHandler(std::uint16_t msgType, NetworkMessageDelegate handler, std::string_view name = {});
    NetworkMessageHandlers& Handlers() { return handlers_; }

private:
    std::shared_ptr<IServerService> serverService_;
    NetworkMessageHandlers handlers_;

#define QUILLAN_HUB_EVENT(Name, Id, ...) ClientServiceOps::Name::Arguments::Event Name##Event_;
    QUILLAN_CLIENT_SERVICE_OPERATIONS(QUILLAN_HUB_EVENT)
#undef QUILLAN_HUB_EVENT
};

}  // namespace Vantor::Quillan
