#include "tests/support/TestPeer.h"

#include <utility>

#include "services/network/MemoryTransport.h"
#include "services/network/NetBufferPool.h"
#include "services/network/NetIncomingMessage.h"

using Vantor::MessageBuffer;
using namespace Vantor::Quillan;

namespace testsupport {

MessageBuffer TestPeer::Request::Arguments() const {
    MessageBuffer message;
    message.Assign(bytes);
    message.ReadU16();
    return message;
}

TestPeer::TestPeer(NetworkCore& core) : core_(core) {
    core_.SetTransportFactory([this](const NetPeerConfiguration& configuration) {
        auto [ours, theirs] = MemoryTransport::CreatePair();
        server_ = std::make_unique<NetClient>(configuration, std::move(theirs), std::make_shared<NetBufferPool>());
        if (!refusing_) server_->Start();
        return std::move(ours);
    });
}

TestPeer::~TestPeer() { core_.SetTransportFactory({}); }

void TestPeer::ConnectCore() {
    core_.Start();
    core_.Connect();
    core_.GetMessage();
}

void TestPeer::Drop(bool refuse) {
    refusing_ = refuse;
    if (!server_) return;
    if (refuse) server_->Shutdown("server gone");
    else server_->Disconnect("dropped by the server");
}

std::vector<TestPeer::Request> TestPeer::Serve() {
    std::vector<Request> arrived;
    if (!server_) return arrived;
    while (auto incoming = server_->ReadMessage()) {
        if (incoming->messageType == NetIncomingMessageType::Data) {
            codec_.DecodeMessage(incoming->buffer);
            const auto bytes = incoming->buffer.Bytes();
            Request request{incoming->buffer.ReadU16(), {bytes.begin(), bytes.end()}};
            arrived.push_back(std::move(request));
        }
        server_->Recycle(std::move(incoming));
    }
    for (const Request& request : arrived) {
        const auto responder = responders_.find(request.type);
        if (responder == responders_.end()) continue;
        MessageBuffer arguments = request.Arguments();
        responder->second(*this, arguments);
    }
    return arrived;
}

void TestPeer::Send(std::uint16_t type, const Writer& write) {
    auto message = server_->CreateMessage();
    message->WriteU16(type);
    write(*message);
    SendEncoded(std::move(message));
}

void TestPeer::SendEncoded(std::unique_ptr<MessageBuffer> message) {
    codec_.EncodeMessage(*message);
    server_->SendMessage(std::move(message), NetDeliveryMethod::ReliableOrdered);
}

}  // namespace testsupport
