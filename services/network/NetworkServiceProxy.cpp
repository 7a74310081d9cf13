#include "services/network/NetworkServiceProxy.h"

#include <utility>

#include "engine/core/Error.h"

namespace Vantor::Quillan {

NetworkServiceProxy::NetworkServiceProxy(std::shared_ptr<NetClient> client, const EngineLogger& logger)
    : client_(std::move(client)), logger_(logger) {
    if (!client_) throw engine::ArgumentNullError("a request proxy needs the network client");
}

NetSendResult NetworkServiceProxy::SendMessage(std::unique_ptr<MessageBuffer> message, NetDeliveryMethod deliveryMethod) {
    messageEncoder_.EncodeMessage(*message);
    return client_->SendMessage(std::move(message), deliveryMethod);
}

void NetworkServiceProxy::SendRequest(std::unique_ptr<MessageBuffer> message, std::string_view requestName) {
    if (SendMessage(std::move(message), NetDeliveryMethod::ReliableOrdered) != NetSendResult::Queued)
        logger_.Warn("The request {0} was not sent: there is no connection", requestName);
}

}  // namespace Vantor::Quillan
