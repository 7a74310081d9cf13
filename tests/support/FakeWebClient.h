#pragma once
// A web client that answers from a table, on the main thread, at a moment the test chooses:
// during the Nth drain of the queue after the request, or at the first drain at which the clock
// reads at least a given time. A URL with no answer gets the error "No fake answer for <url>" at
// the first drain. Answers stay in the table for later requests of the same URL.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/thread/MainThreadQueue.h"
#include "engine/web/IWebClient.h"

namespace testsupport {

class FakeWebClient final : public engine::IWebClient {
public:
    using Clock = std::function<double()>;

    explicit FakeWebClient(engine::MainThreadQueue& mainThread, Clock clock = {});

    void AnswerAfterDrains(const std::string& url, engine::WebResponse response, int drains = 1);
    // Needs the clock given at construction.
    void AnswerAt(const std::string& url, engine::WebResponse response, double time);

    void Get(engine::WebRequest request, Callback onDone) override;
    int InFlight() const override;

    std::vector<engine::WebRequest> Requests() const;

private:
    struct Answer {
        engine::WebResponse response;
        int drains = 1;
        std::optional<double> time;
    };
    struct Shared;

    engine::MainThreadQueue& mainThread_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace testsupport
