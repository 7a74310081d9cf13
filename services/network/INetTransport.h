#pragma once
// What moves a network client's datagrams: the UDP transport over the socket library in the game,
// an in-memory pair in tests. NetClient is the only caller, always from the main thread; what
// arrives, and every change of the connection status, the transport posts into the client's
// inbox, from whichever thread it runs on. One connection at a time, reliable and ordered.

#include <memory>
#include <string>

#include "framework/messages/MessageBuffer.h"
#include "services/network/NetBufferPool.h"
#include "services/network/NetEndPoint.h"
#include "services/network/NetInbox.h"

namespace Vantor::Quillan {

enum class NetConnectResult {
    Connecting,          // asked for; the outcome arrives as status changes
    NotRunning,          // the transport was not started, or was shut down
    UnsupportedAddress,  // this transport cannot reach addresses of that family
};

class INetTransport {
public:
    virtual ~INetTransport() = default;

    // Begins moving datagrams into the inbox; sent buffers go back to the pool. Starting a
    // running transport does nothing; one that was shut down can be started again.
    virtual void Start(std::shared_ptr<NetInbox> inbox, std::shared_ptr<NetBufferPool> pool) = 0;
    virtual bool IsRunning() const = 0;
    virtual NetConnectResult Connect(const NetEndPoint& endPoint) = 0;
    // Sends the bytes of the buffer, then gives the buffer back to the network's pool. Called
    // only while the inbox says Connected; a message overtaken by a disconnection is dropped.
    virtual void Send(std::unique_ptr<MessageBuffer> message) = 0;
    // Ends the connection; the reason becomes the Disconnected status's.
    virtual void Disconnect(const std::string& farewell) = 0;
    // Ends the connection and stops; returns once nothing of the transport runs any more.
    virtual void Shutdown(const std::string& farewell) = 0;
};

}  // namespace Vantor::Quillan
