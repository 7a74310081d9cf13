#include "services/server/NetworkBindings.h"

#include <memory>

#include "services/account/ServerNetworkServiceProxy.h"
#include "services/client/ServerServiceProxy.h"

namespace Vantor::Quillan {
namespace {

std::shared_ptr<ServerNetworkServiceProxy> BindAccountProxy(NetworkCore& core, ClientNetworkService& account) {
    auto proxy = std::make_shared<ServerNetworkServiceProxy>(core.Client());
    ClientNetworkService::SetServerService(proxy);
    core.Handlers().AddHandlers(account.Handlers());
    return proxy;
}

}  // namespace

void NetworkBindings::BindAccount(NetworkCore& core, LocalServerService& rules, ClientNetworkService& account) {
    rules.SetRemoteAccountService(BindAccountProxy(core, account));
}

void NetworkBindings::InstallProxies(NetworkCore& core, ClientService& hub, ClientNetworkService& account) {
    hub.SetServerService(std::make_shared<ServerServiceProxy>(core.Client()));
    BindAccountProxy(core, account);
    if (hub.Handlers().Count() == 0) hub.RegisterHandlers();
    core.Handlers().AddMissingHandlers(hub.Handlers());
}

}  // namespace Vantor::Quillan
