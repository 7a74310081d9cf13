#pragma once
// The network client: one connection to a game server, over a transport (UDP in the game, an
// in-memory pair in tests). Everything here is called on the main thread; the transport may run
// a thread of its own, which only ever touches the inbox and the buffer pool.
//
//     client.Start();
//     client.Connect(endPoint);
//     auto message = client.CreateMessage();          // write it, encode it with a codec, then
//     client.SendMessage(std::move(message), NetDeliveryMethod::ReliableOrdered);
//     while (auto incoming = client.ReadMessage()) {  // each frame
//         ...;
//         client.Recycle(std::move(incoming));
//     }
//
// A client that was never started reads no message and sends nothing, but its buffers work.

#include <memory>
#include <string>

#include "framework/messages/MessageBuffer.h"
#include "services/network/INetTransport.h"
#include "services/network/NetBufferPool.h"
#include "services/network/NetConnectionStatus.h"
#include "services/network/NetEndPoint.h"
#include "services/network/NetInbox.h"
#include "services/network/NetIncomingMessage.h"
#include "services/network/NetPeerConfiguration.h"

namespace Vantor::Quillan {

enum class NetDeliveryMethod {
    ReliableOrdered,  // every message arrives, once, in the order sent
};

enum class NetSendResult {
    Queued,              // handed to the transport
    FailedNotConnected,  // dropped: there is no connection
};

class NetClient {
public:
    NetClient(NetPeerConfiguration configuration, std::unique_ptr<INetTransport> transport,
              std::shared_ptr<NetBufferPool> pool);
    // Shuts the transport down.
    ~NetClient();
    NetClient(const NetClient&) = delete;
    NetClient& operator=(const NetClient&) = delete;

    const NetPeerConfiguration& Configuration() const { return configuration_; }

    void Start();
    bool IsRunning() const { return transport_->IsRunning(); }
    NetConnectResult Connect(const NetEndPoint& endPoint);
    void Disconnect(const std::string& farewell);
    // Closes the connection and stops the transport; Start brings it back.
    void Shutdown(const std::string& farewell);
    NetConnectionStatus ConnectionStatus() const { return inbox_->Status(); }

    // An empty outgoing buffer; works in every state, before Start and after Shutdown included.
    std::unique_ptr<MessageBuffer> CreateMessage() { return pool_->Acquire(); }
    // Gives a buffer that will not be sent back for reuse.
    void Recycle(std::unique_ptr<MessageBuffer> message) { pool_->Release(std::move(message)); }
    // Sends the buffer's bytes as they are (encode them first) and takes the buffer.
    NetSendResult SendMessage(std::unique_ptr<MessageBuffer> message, NetDeliveryMethod method);

    // The oldest message received, or null.
    std::unique_ptr<NetIncomingMessage> ReadMessage() { return inbox_->Take(); }
    void Recycle(std::unique_ptr<NetIncomingMessage> message) { inbox_->Recycle(std::move(message)); }

private:
    NetPeerConfiguration configuration_;
    std::unique_ptr<INetTransport> transport_;
    std::shared_ptr<NetBufferPool> pool_;
    std::shared_ptr<NetInbox> inbox_;
};

}  // namespace Vantor::Quillan
