#include "services/network/NetInbox.h"

#include <utility>

namespace Vantor::Quillan {

NetIncomingMessage& NetInbox::Append(NetIncomingMessageType messageType) {
    std::unique_ptr<NetIncomingMessage> message;
    if (free_.empty()) {
        message = std::make_unique<NetIncomingMessage>();
    } else {
        message = std::move(free_.back());
        free_.pop_back();
    }
    message->messageType = messageType;
    message->buffer.Clear();
    queue_.push_back(std::move(message));
    return *queue_.back();
}

void NetInbox::PostData(std::span<const std::uint8_t> bytes) {
    const std::lock_guard lock(mutex_);
    Append(NetIncomingMessageType::Data).buffer.Assign(bytes);
}

void NetInbox::PostStatus(NetConnectionStatus status, std::string_view reason) {
    const std::lock_guard lock(mutex_);
    if (status_.load(std::memory_order_relaxed) == status) return;
    status_.store(status, std::memory_order_release);
    MessageBuffer& buffer = Append(NetIncomingMessageType::StatusChanged).buffer;
    buffer.WriteU8(static_cast<std::uint8_t>(status));
    buffer.WriteString(reason);
}

void NetInbox::PostText(NetIncomingMessageType messageType, std::string_view text) {
    const std::lock_guard lock(mutex_);
    Append(messageType).buffer.WriteString(text);
}

std::unique_ptr<NetIncomingMessage> NetInbox::Take() {
    const std::lock_guard lock(mutex_);
    if (queue_.empty()) return nullptr;
    std::unique_ptr<NetIncomingMessage> message = std::move(queue_.front());
    queue_.pop_front();
    return message;
}

void NetInbox::Recycle(std::unique_ptr<NetIncomingMessage> message) {
    if (!message) return;
    const std::lock_guard lock(mutex_);
    free_.push_back(std::move(message));
}

std::size_t NetInbox::Count() const {
    const std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace Vantor::Quillan
