/*
 * Defines the proxy's constructor and, by one expansion of the request table, the body of each
 * request it declares.
 */
#include "services/client/ServerServiceProxy.h"

#include <utility>

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.ServerServiceProxy"};

}  // namespace

ServerServiceProxy::ServerServiceProxy(std::shared_ptr<NetClient> client) : NetworkServiceProxy(std::move(client), logger) {}

// __VA_OPT__ drops the comma for a request without arguments, such as Logout, so no empty argument
// pair reaches the definition macro.
#define QUILLAN_GAME_PROXY_SEND(Name, Id, ...) QUILLAN_PROXY_REQUEST_DEFINITION(ServerServiceProxy, ServerServiceOps, Name __VA_OPT__(, __VA_ARGS__))
QUILLAN_SERVER_SERVICE_OPERATIONS(QUILLAN_GAME_PROXY_SEND)
#undef QUILLAN_GAME_PROXY_SEND

}  // namespace Vantor::Quillan
