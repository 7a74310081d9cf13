#pragma once
// The app's one network client, with its peer configuration, the codec that unpacks what
// arrives and the table that routes it by message type, and the pool of outgoing buffers in
// which the documents write their change sets. It exists in every mode: the hosts are made from
// its Initialized event, and local play pushes change sets in its buffers without ever starting
// the client.
//
//     NetworkCore& network = NetworkCore::Instance();
//     network.Init("10.0.0.5", 9050);   // or Init() for local play; raises Initialized
//     network.Start();                  // remote play: starts the socket thread,
//     network.Connect();                // and connects to the server
//     network.GetMessage();             // each frame, on the main thread: dispatches what came
//
// Sending goes through the client: Client()->CreateMessage(), write the 16-bit type and the
// arguments, encode with a codec of one's own, Client()->SendMessage(...). A handler registered
// in Handlers() under a type receives each data message of that type, read position after the
// type, during GetMessage; the message is reused once the handler returns.
//
// Incoming data is untrusted: a message the codec cannot decode, or whose handler runs out of
// bytes, is dropped with a warning and the pump goes on; a type without a handler gives one
// warning, naming the type as a reply (ClientServiceMsgType) when it is one. Main thread only
// (the transport's thread touches only the client's inbox and the pool).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/messages/MessageCodec.h"
#include "framework/messages/NetworkMessageHandlers.h"
#include "services/network/INetTransport.h"
#include "services/network/IPAddress.h"
#include "services/network/NetBufferPool.h"
#include "services/network/NetClient.h"
#include "services/network/NetEndPoint.h"
#include "services/network/NetIncomingMessage.h"
#include "services/network/NetPeerConfiguration.h"

namespace Vantor::Quillan {

class NetworkCore {
public:
    static constexpr std::string_view NetworkID = "Quillan";
    using TransportFactory = std::function<std::unique_ptr<INetTransport>(const NetPeerConfiguration&)>;

    static NetworkCore& Instance();

    // A core of its own, for tests; the game uses Instance().
    NetworkCore();
    // Shuts the client down.
    ~NetworkCore();
    NetworkCore(const NetworkCore&) = delete;
    NetworkCore& operator=(const NetworkCore&) = delete;

    // What the next Init builds its client over; UDP by default, an empty factory restores it.
    void SetTransportFactory(TransportFactory factory);

    // Null before the first Init. A later Init replaces it: hold it only until Initialized.
    const std::shared_ptr<NetClient>& Client() const { return client_; }
    NetworkMessageHandlers& Handlers() { return handlers_; }
    const NetPeerConfiguration& Configuration() const { return config_; }
    // Set only by Init(serverHost, port).
    const std::optional<NetEndPoint>& ServerEndPoint() const { return serverEndPoint_; }
    // Raised at the end of each Init.
    engine::Event<>& Initialized() { return initialized_; }

    // Makes the client and the codec (keyed with MessageCodec's key phrase), installs the pool as
    // the documents' change-set buffers, then raises Initialized; it neither starts nor connects. A client made by an earlier Init is shut down
    // first, so its socket thread never outlives it.
    void Init();
    // Records the server end point, switching IPv6 on for an IPv6 address, then does Init().
    // engine::ArgumentError, with nothing changed and no event, when serverHost is not a numeric
    // IP address or the port is outside 0..65535.
    void Init(std::string_view serverHost, std::int32_t port);
    // Parses a numeric IPv4 or IPv6 address, with no name lookup; ArgumentError otherwise.
    static IPAddress GetIPAddress(std::string_view text);

    // Before Init these only log their line. Start logs an error when the client cannot run (no
    // socket could be made).
    void Start();
    // Connects to the recorded end point; an error is logged when there is none, when the client
    // is not started, or when the transport cannot reach the address (IPv6 over UDP).
    void Connect();
    void Disconnect();
    void Shutdown();

    // Reads and handles every message that has arrived.
    void GetMessage();
    // Decodes the data message in place, reads its type and calls its handler. Throws what the
    // codec or the handler throws (engine::DecodeError for bad input).
    void ProcessDataMessage(MessageBuffer& message);

    // An outgoing buffer from the core's pool: before Init and after Shutdown too.
    std::unique_ptr<MessageBuffer> CreateMessage() { return pool_->Acquire(); }
    // Gives back a buffer that will not be sent (a pushed change set once its event returns).
    void Recycle(std::unique_ptr<MessageBuffer> message) { pool_->Release(std::move(message)); }

private:
    void HandleMessage(NetIncomingMessage& message);
    void HandleStatusChanged(MessageBuffer& message);

    NetPeerConfiguration config_;
    TransportFactory transportFactory_;
    std::shared_ptr<NetBufferPool> pool_;
    std::shared_ptr<NetClient> client_;
    std::unique_ptr<MessageCodec> messageDecoder_;
    std::optional<NetEndPoint> serverEndPoint_;
    NetworkMessageHandlers handlers_;
    engine::Event<> initialized_;
};

}  // namespace Vantor::Quillan
