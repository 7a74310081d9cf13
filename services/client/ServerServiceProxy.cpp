#include "services/client/ServerServiceProxy.h"

#include <utility>

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.ServerServiceProxy"};

}  // namespace

ServerServiceProxy::ServerServiceProxy(std::shared_ptr<NetClient> client) : NetworkServiceProxy(std::move(client), logger) {}

#define QUILLAN_GAME_PROXY_SEND(Name, Id, ...)                                                                     \
    void ServerServiceProxy::Name(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) {                                       \
        auto message = CreateMessage();                                                                           \
        ServerServiceOps::Name::WriteMessage(*message __VA_OPT__(, QUILLAN_SERVICE_ARGUMENT_NAMES(__VA_ARGS__)));  \
        SendRequest(std::move(message), ServerServiceOps::Name::OperationName);                                    \
    }
QUILLAN_SERVER_SERVICE_OPERATIONS(QUILLAN_GAME_PROXY_SEND)
#undef QUILLAN_GAME_PROXY_SEND

}  // namespace Vantor::Quillan
