#pragma once
// The client's incoming queue and connection status. The transport posts into it from its own
// thread (the socket thread, or the caller's for the in-memory pair); the main thread takes the
// messages one at a time and gives each back for reuse, so a steady stream allocates nothing.
// Status changes are posted only when the status really changes. Safe to use from any thread.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "services/network/NetConnectionStatus.h"
#include "services/network/NetIncomingMessage.h"

namespace Vantor::Quillan {

class NetInbox {
public:
    // Any thread.
    void PostData(std::span<const std::uint8_t> bytes);
    void PostStatus(NetConnectionStatus status, std::string_view reason);
    // One of the text kinds.
    void PostText(NetIncomingMessageType messageType, std::string_view text);
    NetConnectionStatus Status() const { return status_.load(std::memory_order_acquire); }

    // The oldest message, or null when there is none.
    std::unique_ptr<NetIncomingMessage> Take();
    void Recycle(std::unique_ptr<NetIncomingMessage> message);
    std::size_t Count() const;

private:
    // Called with the lock held.
    NetIncomingMessage& Append(NetIncomingMessageType messageType);

    mutable std::mutex mutex_;
    std::deque<std::unique_ptr<NetIncomingMessage>> queue_;
    std::vector<std::unique_ptr<NetIncomingMessage>> free_;
    std::atomic<NetConnectionStatus> status_{NetConnectionStatus::None};
};

}  // namespace Vantor::Quillan
