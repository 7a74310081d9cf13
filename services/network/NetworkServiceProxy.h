#pragma once
// What every request proxy of the remote protocols shares: the network core's client peer that
// the requests leave through, and a message codec of the proxy's own over it. A request is
// written into a message from CreateMessage (the 16-bit type, then its arguments), and
// SendRequest encodes it and hands it to the client, reliable and ordered, in the caller's call;
// nothing is queued. A send the client refuses (no connection) is logged as a warning naming the
// request, on the proxy's own logger, and the request is gone. Main thread only.

#include <memory>
#include <string_view>

#include "framework/log/EngineLogger.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/messages/MessageCodec.h"
#include "services/network/NetClient.h"

namespace Vantor::Quillan {

class NetworkServiceProxy {
public:
    // engine::ArgumentNullError without a client.
    NetworkServiceProxy(std::shared_ptr<NetClient> client, const EngineLogger& logger);
    virtual ~NetworkServiceProxy() = default;
    NetworkServiceProxy(const NetworkServiceProxy&) = delete;
    NetworkServiceProxy& operator=(const NetworkServiceProxy&) = delete;

    const std::shared_ptr<NetClient>& Client() const { return client_; }

    std::unique_ptr<MessageBuffer> CreateMessage() { return client_->CreateMessage(); }
    // Encodes the message in place with the proxy's codec, then sends it; the client's result.
    NetSendResult SendMessage(std::unique_ptr<MessageBuffer> message, NetDeliveryMethod deliveryMethod);

protected:
    void SendRequest(std::unique_ptr<MessageBuffer> message, std::string_view requestName);

private:
    std::shared_ptr<NetClient> client_;
    MessageCodec messageEncoder_;
    const EngineLogger& logger_;
};

}  // namespace Vantor::Quillan

// The definition of a proxy's request from its table entry, descriptors in namespace OPS
// (ServiceOperation.h): one message with the type and the arguments, sent at once.
//     QUILLAN_PROXY_REQUEST_DEFINITION(ServerServiceProxy, ServerServiceOps, Name __VA_OPT__(, __VA_ARGS__))
#define QUILLAN_PROXY_REQUEST_DEFINITION(Proxy, OPS, Name, ...)                                          \
    void Proxy::Name(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) {                                         \
        auto message = CreateMessage();                                                                 \
        OPS::Name::WriteMessage(*message __VA_OPT__(, QUILLAN_SERVICE_ARGUMENT_NAMES(__VA_ARGS__)));     \
        SendRequest(std::move(message), OPS::Name::OperationName);                                      \
    }
