#pragma once
// ServerServiceWrapper: the request queue in front of the rules service. Each of its requests
// records the call, with its arguments, and returns at once; the local host runs the recorded
// calls on the wrapped service once per frame, in the order they were made:
//
//     auto wrapper = ServerServiceWrapper::Install(rules, ClientService::Instance());
//     ...                                   // screens call requests on the hub's server service
//     IRequestQueue::Queue& batch = wrapper->GetQueue();   // the host, each frame
//     while (!batch.empty()) { take the front; Run() it; }
//
// So no request runs inside the call that makes it, and a caller may subscribe to the answer
// after asking. Values are copied into the record; records (the node, the reward and style
// lists) are held by their shared pointer, so a change the caller makes before the request runs
// reaches the rules.
//
// GetQueue swaps the write and read queues: a request made while the batch runs (a subscriber
// answering a reply with a new request) waits for the next frame, behind nothing that came
// earlier. The host runs every request of a batch even when one fails; should a drain stop early
// anyway, the next GetQueue keeps its survivors first and appends the newer requests behind them,
// so no request is lost or overtaken. Main thread only; the queues have no lock.

#include <memory>
#include <utility>

#include "services/client/ClientService.h"
#include "services/client/IServerService.h"
#include "services/server/IRequestQueue.h"

namespace Vantor::Quillan {

class ServerServiceWrapper final : public IServerService, public IRequestQueue {
public:
    explicit ServerServiceWrapper(IServerService& serverService) : serverService_(serverService) {}

    // A wrapper around serverService, installed as hub's server service: from then on every
    // request of every screen is queued.
    static std::shared_ptr<ServerServiceWrapper> Install(IServerService& serverService, ClientService& hub);

#define QUILLAN_WRAPPER_REQUEST(Name, Id, ...)                                                      \
    void Name(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) override {                                   \
        Enqueue<ServerServiceOps::Name>(QUILLAN_SERVICE_ARGUMENT_NAMES(__VA_ARGS__));               \
    }
    QUILLAN_SERVER_SERVICE_OPERATIONS(QUILLAN_WRAPPER_REQUEST)
#undef QUILLAN_WRAPPER_REQUEST

    // Appends a request to the write queue.
    void SendMessage(std::unique_ptr<Request> request) { writeQueue_.push_back(std::move(request)); }
    Queue& GetQueue() override;

private:
    // A call of Op on the service with the values it was made with.
    template <class Op>
    class RecordedRequest final : public Request {
    public:
        RecordedRequest(IServerService& service, typename Op::Arguments::Values values)
            : service_(service), values_(std::move(values)) {}
        void Run() override {
            std::apply([this](const auto&... values) { (service_.*Op::Method)(values...); }, values_);
        }
        std::string Describe() const override { return Op::Describe(values_); }

    private:
        IServerService& service_;
        typename Op::Arguments::Values values_;
    };

    template <class Op, class... Args>
    void Enqueue(Args&&... args) {
        using Values = typename Op::Arguments::Values;
        SendMessage(std::make_unique<RecordedRequest<Op>>(serverService_, Values(std::forward<Args>(args)...)));
    }

    IServerService& serverService_;
    Queue writeQueue_;
    Queue readQueue_;
};

}  // namespace Vantor::Quillan
