#pragma once
// Keeps released message buffers, with their grown storage, for the next message: once the pool
// has served its peak number of buffers at their working sizes, acquiring and releasing allocate
// nothing. A buffer that is never given back is simply freed with its owner. Not thread-safe.

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/messages/MessageBuffer.h"

namespace Vantor {

class MessageBufferPool {
public:
    // New buffers start with this much storage.
    explicit MessageBufferPool(std::size_t initialCapacityBytes = 256);

    // An empty buffer: a released one when there is one, else a new one.
    std::unique_ptr<MessageBuffer> Acquire();
    // Takes the buffer back for reuse; nullptr is ignored.
    void Release(std::unique_ptr<MessageBuffer> buffer);

    std::size_t FreeCount() const { return free_.size(); }

private:
    std::size_t initialCapacityBytes_;
    std::vector<std::unique_ptr<MessageBuffer>> free_;
};

}  // namespace Vantor
