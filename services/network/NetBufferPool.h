#pragma once
// The outgoing message buffers of the network: the documents write their change sets into them,
// requests are written into them, and the socket thread gives them back once it has handed their
// bytes on. One pool lives as long as the network core, whatever becomes of its clients, so
// buffers can be had before the first client exists and after the last one shut down (local play
// pushes its change sets with no connection at all). Safe to use from any thread.

#include <cstddef>
#include <memory>
#include <mutex>

#include "framework/messages/MessageBuffer.h"
#include "framework/messages/MessageBufferPool.h"

namespace Vantor::Quillan {

class NetBufferPool {
public:
    explicit NetBufferPool(std::size_t initialCapacityBytes = 256) : pool_(initialCapacityBytes) {}

    // An empty buffer.
    std::unique_ptr<MessageBuffer> Acquire();
    // Takes a buffer back for reuse; nullptr is ignored.
    void Release(std::unique_ptr<MessageBuffer> buffer);

    std::size_t FreeCount() const;

private:
    mutable std::mutex mutex_;
    MessageBufferPool pool_;
};

}  // namespace Vantor::Quillan
