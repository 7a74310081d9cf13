#include "services/network/NetworkCore.h"

#include <exception>
#include <utility>

#include "data/documents/DocumentBuffers.h"
#include "engine/core/Error.h"
#include "engine/core/Value.h"
#include "engine/text/Format.h"
#include "framework/log/EngineLogger.h"
#include "services/client/ClientServiceMsgType.h"
#include "services/network/UdpTransport.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.NetworkCore"};

}  // namespace

NetworkCore& NetworkCore::Instance() {
    static NetworkCore instance;
    return instance;
}

NetworkCore::NetworkCore() : pool_(std::make_shared<NetBufferPool>()) { config_.appIdentifier = NetworkID; }

NetworkCore::~NetworkCore() {
    if (client_) client_->Shutdown("Client Shutdown");
}

void NetworkCore::SetTransportFactory(TransportFactory factory) { transportFactory_ = std::move(factory); }

IPAddress NetworkCore::GetIPAddress(std::string_view text) {
    if (const std::optional<IPAddress> address = IPAddress::TryParse(text)) return *address;
    throw engine::ArgumentError(engine::Format("'{0}' is not a numeric IP address", text));
}

void NetworkCore::Init() {
    if (client_) Shutdown();
    std::unique_ptr<INetTransport> transport =
        transportFactory_ ? transportFactory_(config_) : std::make_unique<UdpTransport>(config_);
    client_ = std::make_shared<NetClient>(config_, std::move(transport), pool_);
    messageDecoder_ = std::make_unique<MessageCodec>();
    // The factory holds the pool, not the core, so it can outlive a core of a test.
    DocumentBuffers::Install([pool = pool_] { return pool->Acquire(); });
    initialized_.Raise();
}

void NetworkCore::Init(std::string_view serverHost, std::int32_t port) {
    const IPAddress address = GetIPAddress(serverHost);
    if (port < 0 || port > 0xffff) throw engine::ArgumentError(engine::Format("Port {0} is outside 0 to 65535", port));
    config_.enableIPv6 = address.IsIPv6();
    serverEndPoint_ = NetEndPoint{address, static_cast<std::uint16_t>(port)};
    logger.Info("NetworkCore initialized, server={0}, ipv6={1}", serverEndPoint_->ToString(), config_.enableIPv6);
    Init();
}

void NetworkCore::Start() {
    logger.Info("Start Client");
    if (!client_) return;
    client_->Start();
    if (!client_->IsRunning()) logger.Error("The network client could not be started");
}

void NetworkCore::Connect() {
    logger.Info("Client Connect");
    if (!client_) return;
    if (!serverEndPoint_) {
        logger.Error("Can not connect: no server address was given");
        return;
    }
    switch (client_->Connect(*serverEndPoint_)) {
        case NetConnectResult::Connecting: break;
        case NetConnectResult::NotRunning:
            logger.Error("Can not connect to {0}: the client is not started", serverEndPoint_->ToString());
            break;
        case NetConnectResult::UnsupportedAddress:
            logger.Error("Can not connect to {0}: the network library of this build speaks IPv4 only",
                         serverEndPoint_->ToString());
            break;
    }
}

void NetworkCore::Disconnect() {
    logger.Info("Client Disconnect");
    if (client_) client_->Disconnect("Client Disconnect");
}

void NetworkCore::Shutdown() {
    logger.Info("Client Shutdown");
    if (client_) client_->Shutdown("Client Shutdown");
}

void NetworkCore::GetMessage() {
    const std::shared_ptr<NetClient> client = client_;
    if (!client) return;
    // A handler may Init again; the old client's leftovers are not read after that.
    while (client_ == client) {
        std::unique_ptr<NetIncomingMessage> message = client->ReadMessage();
        if (!message) return;
        HandleMessage(*message);
        client->Recycle(std::move(message));
    }
}

void NetworkCore::HandleMessage(NetIncomingMessage& message) {
    MessageBuffer& buffer = message.buffer;
    const std::size_t arrivedBytes = buffer.LengthBytes();
    try {
        switch (message.messageType) {
            case NetIncomingMessageType::DebugMessage:
            case NetIncomingMessageType::WarningMessage:
            case NetIncomingMessageType::ErrorMessage: logger.Debug("{0}", buffer.ReadString()); return;
            case NetIncomingMessageType::StatusChanged: HandleStatusChanged(buffer); return;
            case NetIncomingMessageType::Data: ProcessDataMessage(buffer); return;
        }
        logger.Warn("Unhandled type: {0} {1} bytes", ToString(message.messageType), arrivedBytes);
    } catch (const engine::DecodeError& error) {
        logger.Warn("Dropped a {0} message of {1} bytes that could not be read: {2}", ToString(message.messageType),
                    arrivedBytes, error.what());
    } catch (const std::exception& error) {
        logger.Error("Dropped a {0} message of {1} bytes whose handling failed: {2}", ToString(message.messageType),
                     arrivedBytes, error.what());
    }
}

void NetworkCore::HandleStatusChanged(MessageBuffer& message) {
    const auto status = static_cast<NetConnectionStatus>(message.ReadU8());
    const std::string reason = message.ReadString();
    logger.Debug("StatusChanged {0}: {1}", ToString(status), reason);
}

void NetworkCore::ProcessDataMessage(MessageBuffer& message) {
    if (!messageDecoder_) throw engine::InvalidOperationError("ProcessDataMessage needs Init first");
    messageDecoder_->DecodeMessage(message);
    const std::uint16_t msgType = message.ReadU16();
    if (const NetworkMessageDelegate handler = handlers_.GetHandler(msgType)) {
        handler(message);
        return;
    }
    // The type's reply name when it has one, else its number.
    const engine::Value shown(static_cast<ClientServiceMsgType>(msgType));
    logger.Warn("Unhandled data message, type: {0} size: {1} bytes", shown, message.LengthBytes());
}

}  // namespace Vantor::Quillan
