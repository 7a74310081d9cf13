#include "services/network/MemoryTransport.h"

#include <mutex>

namespace Vantor::Quillan {

struct MemoryTransport::Link {
    std::mutex mutex;
    std::shared_ptr<NetInbox> inboxes[2];
    std::shared_ptr<NetBufferPool> pools[2];
    bool connected = false;

    // Called with the lock held.
    void Close(const std::string& farewell) {
        if (!connected) return;
        connected = false;
        for (const auto& inbox : inboxes)
            if (inbox) inbox->PostStatus(NetConnectionStatus::Disconnected, farewell);
    }
};

std::pair<std::unique_ptr<MemoryTransport>, std::unique_ptr<MemoryTransport>> MemoryTransport::CreatePair() {
    const auto link = std::make_shared<Link>();
    return {std::unique_ptr<MemoryTransport>(new MemoryTransport(link, 0)),
            std::unique_ptr<MemoryTransport>(new MemoryTransport(link, 1))};
}

MemoryTransport::~MemoryTransport() { Shutdown("Transport destroyed"); }

void MemoryTransport::Start(std::shared_ptr<NetInbox> inbox, std::shared_ptr<NetBufferPool> pool) {
    const std::lock_guard lock(link_->mutex);
    if (link_->inboxes[side_]) return;
    link_->inboxes[side_] = std::move(inbox);
    link_->pools[side_] = std::move(pool);
}

bool MemoryTransport::IsRunning() const {
    const std::lock_guard lock(link_->mutex);
    return link_->inboxes[side_] != nullptr;
}

NetConnectResult MemoryTransport::Connect(const NetEndPoint& /*endPoint*/) {
    const std::lock_guard lock(link_->mutex);
    NetInbox* const own = link_->inboxes[side_].get();
    NetInbox* const other = link_->inboxes[1 - side_].get();
    if (!own) return NetConnectResult::NotRunning;
    if (link_->connected) return NetConnectResult::Connecting;
    own->PostStatus(NetConnectionStatus::Connecting, "Connecting to the other end");
    if (!other) {
        own->PostStatus(NetConnectionStatus::Disconnected, "The other end is not started");
        return NetConnectResult::Connecting;
    }
    link_->connected = true;
    own->PostStatus(NetConnectionStatus::Connected, "Connected to the other end");
    other->PostStatus(NetConnectionStatus::Connected, "Connected to the other end");
    return NetConnectResult::Connecting;
}

void MemoryTransport::Send(std::unique_ptr<MessageBuffer> message) {
    const std::lock_guard lock(link_->mutex);
    NetInbox* const other = link_->inboxes[1 - side_].get();
    if (link_->connected && other) other->PostData(message->Bytes());
    if (link_->pools[side_]) link_->pools[side_]->Release(std::move(message));
}

void MemoryTransport::Disconnect(const std::string& farewell) {
    const std::lock_guard lock(link_->mutex);
    link_->Close(farewell);
}

void MemoryTransport::Shutdown(const std::string& farewell) {
    const std::lock_guard lock(link_->mutex);
    link_->Close(farewell);
    link_->inboxes[side_].reset();
    link_->pools[side_].reset();
}

}  // namespace Vantor::Quillan
