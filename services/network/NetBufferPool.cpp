#include "services/network/NetBufferPool.h"

#include <utility>

namespace Vantor::Quillan {

std::unique_ptr<MessageBuffer> NetBufferPool::Acquire() {
    const std::lock_guard lock(mutex_);
    return pool_.Acquire();
}

void NetBufferPool::Release(std::unique_ptr<MessageBuffer> buffer) {
    if (!buffer) return;
    const std::lock_guard lock(mutex_);
    pool_.Release(std::move(buffer));
}

std::size_t NetBufferPool::FreeCount() const {
    const std::lock_guard lock(mutex_);
    return pool_.FreeCount();
}

}  // namespace Vantor::Quillan
