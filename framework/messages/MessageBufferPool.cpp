#include "framework/messages/MessageBufferPool.h"

namespace Vantor {

MessageBufferPool::MessageBufferPool(std::size_t initialCapacityBytes) : initialCapacityBytes_(initialCapacityBytes) {}

std::unique_ptr<MessageBuffer> MessageBufferPool::Acquire() {
    if (free_.empty()) return std::make_unique<MessageBuffer>(initialCapacityBytes_);
    std::unique_ptr<MessageBuffer> buffer = std::move(free_.back());
    free_.pop_back();
    return buffer;
}

void MessageBufferPool::Release(std::unique_ptr<MessageBuffer> buffer) {
    if (!buffer) return;
    buffer->Clear();
    free_.push_back(std::move(buffer));
}

}  // namespace Vantor
