#pragma once
// A server of the remote protocols for tests: the far end of an in-memory connection to a network
// core, with a codec of its own (so it speaks through encryption and compression as a real server
// would). The app ships no server; this one reads the requests as they arrived and answers with
// the layouts the answer tables give.
//
//     testsupport::TestPeer peer(core);      // every client the core makes is paired with it
//     core.Init("10.0.0.5", 9050);
//     peer.ConnectCore();
//     peer.OnRequest(ServerNetworkServiceMsgType::Login, [](TestPeer& p, MessageBuffer&) {
//         p.Answer<ClientNetworkServiceOps::ReplyLogin>(LoginResult::Success, reply);
//     });
//     ...;  peer.Serve();  core.GetMessage();
//
// Main thread only, like the core.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "framework/messages/MessageBuffer.h"
#include "framework/messages/MessageCodec.h"
#include "services/network/NetClient.h"
#include "services/network/NetworkCore.h"

namespace testsupport {

class TestPeer {
public:
    // A request as it arrived, decoded: the whole body, 16-bit type first.
    struct Request {
        std::uint16_t type = 0;
        std::vector<std::uint8_t> bytes;
        // The body, read position after the type.
        Vantor::MessageBuffer Arguments() const;
    };
    using Responder = std::function<void(TestPeer&, Vantor::MessageBuffer& arguments)>;
    using Writer = std::function<void(Vantor::MessageBuffer&)>;

    // Installs the core's transport factory; the destructor restores the default.
    explicit TestPeer(Vantor::Quillan::NetworkCore& core);
    ~TestPeer();
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    // Starts and connects the core's current client and pumps the connection through.
    void ConnectCore();
    // Ends the connection from the server's side; with refuse, later connects fail too.
    void Drop(bool refuse = false);
    void SetRefusing(bool refuse) { refusing_ = refuse; }

    // Every request that arrived since the last call, oldest first, answered by its responder
    // where one is set.
    std::vector<Request> Serve();
    template <class MsgType>
    void OnRequest(MsgType type, Responder responder) {
        responders_[static_cast<std::uint16_t>(type)] = std::move(responder);
    }

    // An answer of a descriptor (ClientServiceOps, ClientNetworkServiceOps) with its arguments.
    template <class Op, class... Values>
    void Answer(const Values&... values) {
        auto message = server_->CreateMessage();
        Op::WriteMessage(*message, values...);
        SendEncoded(std::move(message));
    }
    // Any message: the type, then whatever the writer puts after it.
    void Send(std::uint16_t type, const Writer& write);

    Vantor::Quillan::NetClient* Server() const { return server_.get(); }

private:
    void SendEncoded(std::unique_ptr<Vantor::MessageBuffer> message);

    Vantor::Quillan::NetworkCore& core_;
    std::unique_ptr<Vantor::Quillan::NetClient> server_;
    Vantor::MessageCodec codec_;
    std::map<std::uint16_t, Responder> responders_;
    bool refusing_ = false;
};

}  // namespace testsupport
