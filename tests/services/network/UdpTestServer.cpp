#include "tests/services/network/UdpTestServer.h"

#include <utility>

#include "services/network/IPAddress.h"
#include "services/network/NetEndPoint.h"
#include "services/network/UdpHost.h"

using Vantor::Quillan::IPAddress;
using Vantor::Quillan::NetEndPoint;
using Vantor::Quillan::UdpHost;

namespace testsupport {

UdpTestServer::UdpTestServer(std::string_view appIdentifier) {
    thread_ = std::thread(&UdpTestServer::Run, this, std::string(appIdentifier));
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return ready_; });
}

UdpTestServer::~UdpTestServer() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    thread_.join();
}

void UdpTestServer::Send(Bytes bytes) {
    const std::lock_guard lock(mutex_);
    outgoing_.push_back(std::move(bytes));
}

bool UdpTestServer::WaitConnected() {
    return WaitFor([this] { return connected_; });
}

bool UdpTestServer::WaitDisconnected() {
    return WaitFor([this] { return disconnections_ > 0 && !connected_; });
}

std::optional<UdpTestServer::Bytes> UdpTestServer::WaitReceived() {
    if (!WaitFor([this] { return !received_.empty(); })) return std::nullopt;
    const std::lock_guard lock(mutex_);
    Bytes first = std::move(received_.front());
    received_.erase(received_.begin());
    return first;
}

void UdpTestServer::Run(std::string appIdentifier) {
    std::string error;
    std::unique_ptr<UdpHost> host = UdpHost::CreateServer({*IPAddress::TryParse("127.0.0.1"), 0}, 4, error);
    const std::uint32_t tag = UdpHost::IdentifierTag(appIdentifier);
    {
        const std::lock_guard lock(mutex_);
        port_ = host ? host->Port() : 0;
        ready_ = true;
    }
    changed_.notify_all();
    if (!host) return;

    UdpHost::Peer* client = nullptr;
    std::vector<Bytes> outgoing;
    while (true) {
        {
            const std::lock_guard lock(mutex_);
            if (stop_) return;
            if (client) outgoing.swap(outgoing_);
        }
        for (const Bytes& bytes : outgoing) host->Send(client, bytes);
        outgoing.clear();
        for (UdpHost::Event event = host->Service(2); event.kind != UdpHost::EventKind::None; event = host->Service(0)) {
            const std::lock_guard lock(mutex_);
            switch (event.kind) {
                case UdpHost::EventKind::Connected:
                    if (event.tag != tag || client) {
                        host->DisconnectNow(event.peer);
                        break;
                    }
                    client = event.peer;
                    connected_ = true;
                    break;
                case UdpHost::EventKind::Disconnected:
                    if (event.peer != client) break;
                    client = nullptr;
                    connected_ = false;
                    ++disconnections_;
                    break;
                case UdpHost::EventKind::Received: received_.emplace_back(event.data.begin(), event.data.end()); break;
                case UdpHost::EventKind::None:
                case UdpHost::EventKind::Failed: break;
            }
            changed_.notify_all();
        }
    }
}

}  // namespace testsupport
