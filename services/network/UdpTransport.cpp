#include "services/network/UdpTransport.h"

#include <chrono>
#include <future>
#include <utility>

#include "engine/text/Format.h"
#include "services/network/UdpHost.h"

namespace Vantor::Quillan {
namespace {

constexpr std::uint32_t kPollMilliseconds = 2;
// How long a shutdown waits for the server to confirm the farewell.
constexpr auto kFarewellWait = std::chrono::milliseconds(200);

}  // namespace

// Everything that runs on the socket thread, with the state only it touches.
class UdpTransport::SocketThread {
public:
    SocketThread(UdpTransport& owner, std::shared_ptr<NetInbox> inbox, std::shared_ptr<NetBufferPool> pool)
        : owner_(owner), inbox_(std::move(inbox)), pool_(std::move(pool)) {}

    // Tells started whether the socket could be made, then serves until the Stop command.
    void Run(std::promise<bool>& started) {
        std::string error;
        host_ = UdpHost::CreateClient(error);
        if (!host_) {
            inbox_->PostText(NetIncomingMessageType::ErrorMessage, error);
            started.set_value(false);
            return;
        }
        started.set_value(true);
        tag_ = UdpHost::IdentifierTag(owner_.configuration_.appIdentifier);
        std::vector<Command> commands;
        while (true) {
            {
                const std::lock_guard lock(owner_.mutex_);
                commands.swap(owner_.commands_);
            }
            for (Command& command : commands) {
                if (command.kind == Command::Kind::Stop) {
                    Close(command.text);
                    return;
                }
                Execute(command);
            }
            commands.clear();
            Pump(kPollMilliseconds);
        }
    }

private:
    void Execute(Command& command) {
        switch (command.kind) {
            case Command::Kind::Connect: ConnectTo(command.endPoint); break;
            case Command::Kind::Send:
                if (peer_ && connected_) host_->Send(peer_, command.message->Bytes());
                pool_->Release(std::move(command.message));
                break;
            case Command::Kind::Disconnect: Farewell(command.text); break;
            case Command::Kind::Stop: break;
        }
    }

    void ConnectTo(const NetEndPoint& endPoint) {
        if (peer_) {
            // One connection at a time: a new connect replaces the old one at once.
            host_->DisconnectNow(peer_);
            Lost("Replaced by a new connection");
        }
        serverText_ = endPoint.ToString();
        peer_ = host_->Connect(endPoint, tag_);
        if (!peer_) {
            const std::string reason = engine::Format("No connection to {0} could be started", serverText_);
            inbox_->PostText(NetIncomingMessageType::ErrorMessage, reason);
            inbox_->PostStatus(NetConnectionStatus::Disconnected, reason);
            return;
        }
        farewell_.clear();
        inbox_->PostStatus(NetConnectionStatus::Connecting, engine::Format("Connecting to {0}", serverText_));
    }

    void Farewell(const std::string& farewell) {
        if (!peer_) return;
        farewell_ = farewell;
        if (host_->Disconnect(peer_)) {
            inbox_->PostStatus(NetConnectionStatus::Disconnecting, farewell);
        } else {
            Lost(farewell);
        }
    }

    void Lost(const std::string& reason) {
        peer_ = nullptr;
        connected_ = false;
        farewell_.clear();
        inbox_->PostStatus(NetConnectionStatus::Disconnected, reason);
    }

    // Takes the events that arrive within the wait, then those already there.
    void Pump(std::uint32_t timeoutMs) {
        for (UdpHost::Event event = host_->Service(timeoutMs); event.kind != UdpHost::EventKind::None;
             event = host_->Service(0)) {
            if (event.kind == UdpHost::EventKind::Failed) {
                inbox_->PostText(NetIncomingMessageType::ErrorMessage, "The socket failed while waiting for data");
                return;
            }
            if (event.peer != peer_ || !peer_) continue;
            switch (event.kind) {
                case UdpHost::EventKind::Connected:
                    connected_ = true;
                    inbox_->PostStatus(NetConnectionStatus::Connected, engine::Format("Connected to {0}", serverText_));
                    break;
                case UdpHost::EventKind::Disconnected:
                    Lost(farewell_.empty() ? engine::Format("Connection to {0} lost", serverText_) : farewell_);
                    break;
                case UdpHost::EventKind::Received: inbox_->PostData(event.data); break;
                case UdpHost::EventKind::None:
                case UdpHost::EventKind::Failed: break;
            }
        }
    }

    void Close(const std::string& farewell) {
        if (peer_) {
            const std::string reason = farewell;
            Farewell(farewell);
            const auto until = std::chrono::steady_clock::now() + kFarewellWait;
            while (peer_ && std::chrono::steady_clock::now() < until) Pump(kPollMilliseconds);
            if (peer_) {
                host_->DisconnectNow(peer_);
                Lost(reason);
            }
        }
        host_.reset();
        if (inbox_->Status() != NetConnectionStatus::None) inbox_->PostStatus(NetConnectionStatus::Disconnected, farewell);
    }

    UdpTransport& owner_;
    std::shared_ptr<NetInbox> inbox_;
    std::shared_ptr<NetBufferPool> pool_;
    std::unique_ptr<UdpHost> host_;
    std::uint32_t tag_ = 0;
    UdpHost::Peer* peer_ = nullptr;
    bool connected_ = false;
    std::string serverText_;
    std::string farewell_;  // the reason of the disconnection asked for, until it is done
};

UdpTransport::UdpTransport(NetPeerConfiguration configuration) : configuration_(std::move(configuration)) {}

UdpTransport::~UdpTransport() { Shutdown("Transport destroyed"); }

void UdpTransport::Start(std::shared_ptr<NetInbox> inbox, std::shared_ptr<NetBufferPool> pool) {
    if (thread_.joinable()) return;
    failed_ = false;
    {
        const std::lock_guard lock(mutex_);
        commands_.clear();
    }
    std::promise<bool> started;
    std::future<bool> socketMade = started.get_future();
    thread_ = std::thread([worker = SocketThread(*this, std::move(inbox), std::move(pool)),
                           started = std::move(started)]() mutable { worker.Run(started); });
    // Waiting for the socket lets Start's caller know at once whether the client runs.
    failed_ = !socketMade.get();
}

NetConnectResult UdpTransport::Connect(const NetEndPoint& endPoint) {
    if (endPoint.address.IsIPv6()) return NetConnectResult::UnsupportedAddress;
    if (!thread_.joinable() || failed_) return NetConnectResult::NotRunning;
    Push({Command::Kind::Connect, endPoint, nullptr, {}});
    return NetConnectResult::Connecting;
}

void UdpTransport::Send(std::unique_ptr<MessageBuffer> message) {
    if (!thread_.joinable()) return;
    Push({Command::Kind::Send, {}, std::move(message), {}});
}

void UdpTransport::Disconnect(const std::string& farewell) {
    if (!thread_.joinable()) return;
    Push({Command::Kind::Disconnect, {}, nullptr, farewell});
}

void UdpTransport::Shutdown(const std::string& farewell) {
    if (!thread_.joinable()) return;
    Push({Command::Kind::Stop, {}, nullptr, farewell});
    thread_.join();
    const std::lock_guard lock(mutex_);
    commands_.clear();
}

void UdpTransport::Push(Command command) {
    const std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
}

}  // namespace Vantor::Quillan
