#include "services/account/ServerNetworkServiceProxy.h"

#include <utility>

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.ServerNetworkServiceProxy"};

}  // namespace

ServerNetworkServiceProxy::ServerNetworkServiceProxy(std::shared_ptr<NetClient> client)
    : NetworkServiceProxy(std::move(client), logger) {}

#define QUILLAN_ACCOUNT_PROXY_SEND(Name, Id, ...)                                                                  \
    void ServerNetworkServiceProxy::Name(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) {                               \
        auto message = CreateMessage();                                                                           \
        ServerNetworkServiceOps::Name::WriteMessage(*message __VA_OPT__(, QUILLAN_SERVICE_ARGUMENT_NAMES(__VA_ARGS__))); \
        SendRequest(std::move(message), ServerNetworkServiceOps::Name::OperationName);                            \
    }
QUILLAN_SERVER_NETWORK_ALL_OPERATIONS(QUILLAN_ACCOUNT_PROXY_SEND)
#undef QUILLAN_ACCOUNT_PROXY_SEND

}  // namespace Vantor::Quillan
