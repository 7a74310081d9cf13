#include "services/network/NetClient.h"

#include <utility>

#include "engine/core/Error.h"

namespace Vantor::Quillan {

NetClient::NetClient(NetPeerConfiguration configuration, std::unique_ptr<INetTransport> transport,
                     std::shared_ptr<NetBufferPool> pool)
    : configuration_(std::move(configuration)),
      transport_(std::move(transport)),
      pool_(std::move(pool)),
      inbox_(std::make_shared<NetInbox>()) {
    if (!transport_) throw engine::ArgumentNullError("A network client needs a transport");
    if (!pool_) throw engine::ArgumentNullError("A network client needs a buffer pool");
}

NetClient::~NetClient() { transport_->Shutdown("Client destroyed"); }

void NetClient::Start() { transport_->Start(inbox_, pool_); }

NetConnectResult NetClient::Connect(const NetEndPoint& endPoint) { return transport_->Connect(endPoint); }

void NetClient::Disconnect(const std::string& farewell) { transport_->Disconnect(farewell); }

void NetClient::Shutdown(const std::string& farewell) { transport_->Shutdown(farewell); }

NetSendResult NetClient::SendMessage(std::unique_ptr<MessageBuffer> message, NetDeliveryMethod /*method*/) {
    if (!message) throw engine::ArgumentNullError("SendMessage needs a message");
    if (ConnectionStatus() != NetConnectionStatus::Connected) {
        pool_->Release(std::move(message));
        return NetSendResult::FailedNotConnected;
    }
    transport_->Send(std::move(message));
    return NetSendResult::Queued;
}

}  // namespace Vantor::Quillan
