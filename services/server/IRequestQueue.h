#pragma once
// The request queue in front of the rules service, as the local host drains it: every request a
// screen makes is recorded as an action, and once per frame the host takes the batch recorded
// since the previous frame and runs it in order. A request made while the batch runs goes into
// the other queue, for the next frame.

#include <deque>
#include <functional>

namespace Vantor::Quillan {

class IRequestQueue {
public:
    using Request = std::function<void()>;
    using Queue = std::deque<Request>;

    virtual ~IRequestQueue() = default;

    // Swaps the write and read queues and returns the read one, oldest request first; the caller
    // empties it before the next call.
    virtual Queue& GetQueue() = 0;
};

}  // namespace Vantor::Quillan
