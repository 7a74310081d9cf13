/*
 * Defines the proxy's request methods by expanding the account operation table, so no request is
 * written out by hand. The constructor passes the client and this file's logger to
 * NetworkServiceProxy, the base on which the generated methods rely for sending.
 */
#include "services/account/ServerNetworkServiceProxy.h"

#include <utility>

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.ServerNetworkServiceProxy"};

}  // namespace

ServerNetworkServiceProxy::ServerNetworkServiceProxy(std::shared_ptr<NetClient> client)
    : NetworkServiceProxy(std::move(client), logger) {}

// Id is accepted because each table row carries it, but it is not passed on. __VA_OPT__ drops the
// comma for a request without arguments, such as Logout.
#define QUILLAN_ACCOUNT_PROXY_SEND(Name, Id, ...) QUILLAN_PROXY_REQUEST_DEFINITION(ServerNetworkServiceProxy, ServerNetworkServiceOps, Name __VA_OPT__(, __VA_ARGS__))
// Uses the table of all operations, not the interface's, because the header also declares
// StartLadderTournament and GetLadderLeaderboard; with the interface table those two would be left
// without a definition.
QUILLAN_SERVER_NETWORK_ALL_OPERATIONS(QUILLAN_ACCOUNT_PROXY_SEND)
#undef QUILLAN_ACCOUNT_PROXY_SEND

}  // namespace Vantor::Quillan
