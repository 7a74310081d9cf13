#pragma once
// The request queue in front of the rules service, as the local host drains it: every request a
// screen makes is recorded, and once per frame the host takes the batch recorded since the
// previous frame and runs it in order. A request made while the batch runs goes into the other
// queue, for the next frame.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace Vantor::Quillan {

class IRequestQueue {
public:
    // One recorded request.
    class Request {
    public:
        virtual ~Request() = default;
        virtual void Run() = 0;
        // The request as a log line shows it: its name and arguments, passwords and tokens masked.
        virtual std::string Describe() const = 0;
    };
    using Queue = std::deque<std::unique_ptr<Request>>;

    virtual ~IRequestQueue() = default;

    // Swaps the write and read queues and returns the read one, oldest request first; the caller
    // empties it before the next call.
    virtual Queue& GetQueue() = 0;

    // A request made of a plain action, shown in logs as description.
    static std::unique_ptr<Request> MakeRequest(std::string description, std::function<void()> action) {
        class ActionRequest final : public Request {
        public:
            ActionRequest(std::string description, std::function<void()> action)
                : description_(std::move(description)), action_(std::move(action)) {}
            void Run() override { action_(); }
            std::string Describe() const override { return description_; }

        private:
            std::string description_;
            std::function<void()> action_;
        };
        return std::make_unique<ActionRequest>(std::move(description), std::move(action));
    }
};

}  // namespace Vantor::Quillan
