#include "services/server/RemoteServer.h"

#include <utility>

namespace Vantor::Quillan {

RemoteServer::RemoteServer(NetworkCore& network, Parts parts) : network_(network), parts_(std::move(parts)) {}

void RemoteServer::Init() {
    network_.Handlers().ClearHandler();
    if (parts_.installProxy) parts_.installProxy(network_);
}

void RemoteServer::RebindNetwork() { Init(); }

void RemoteServer::Update() { network_.GetMessage(); }

void RemoteServer::Shutdown() { network_.Shutdown(); }

}  // namespace Vantor::Quillan
