#include "tests/support/FakeWebClient.h"

#include <atomic>

#include "engine/core/Error.h"

namespace testsupport {

// Outlives the client when answers are still queued.
struct FakeWebClient::Shared {
    Clock clock;
    std::atomic<int> inFlight{0};
    mutable std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<engine::WebRequest> requests;
};

namespace {

struct Pending {
    engine::MainThreadQueue* queue;
    std::function<bool()> due;  // asked once per drain
    std::function<void()> deliver;
};

// Runs at each drain until due; re-posting defers it to the next drain.
void Step(std::shared_ptr<Pending> pending) {
    if (!pending->due()) {
        pending->queue->Post([pending] { Step(pending); });
        return;
    }
    pending->deliver();
}

}  // namespace

FakeWebClient::FakeWebClient(engine::MainThreadQueue& mainThread, Clock clock)
    : mainThread_(mainThread), shared_(std::make_shared<Shared>()) {
    shared_->clock = std::move(clock);
}

void FakeWebClient::AnswerAfterDrains(const std::string& url, engine::WebResponse response, int drains) {
    const std::lock_guard lock(shared_->mutex);
    shared_->answers[url] = Answer{std::move(response), drains, std::nullopt};
}

void FakeWebClient::AnswerAt(const std::string& url, engine::WebResponse response, double time) {
    if (!shared_->clock) throw engine::InvalidOperationError("FakeWebClient::AnswerAt needs a clock");
    const std::lock_guard lock(shared_->mutex);
    shared_->answers[url] = Answer{std::move(response), 1, time};
}

void FakeWebClient::Get(engine::WebRequest request, Callback onDone) {
    Answer answer;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->requests.push_back(request);
        const auto it = shared_->answers.find(request.url);
        if (it != shared_->answers.end()) {
            answer = it->second;
        } else {
            answer.response.error = "No fake answer for " + request.url;
        }
    }
    shared_->inFlight.fetch_add(1);

    auto pending = std::make_shared<Pending>();
    pending->queue = &mainThread_;
    if (answer.time) {
        pending->due = [shared = shared_, time = *answer.time] { return shared->clock() >= time; };
    } else {
        pending->due = [remaining = answer.drains]() mutable { return --remaining <= 0; };
    }
    pending->deliver = [shared = shared_, onDone = std::move(onDone), response = std::move(answer.response)] {
        shared->inFlight.fetch_sub(1);
        if (onDone) onDone(response);
    };
    mainThread_.Post([pending] { Step(pending); });
}

int FakeWebClient::InFlight() const { return shared_->inFlight.load(); }

std::vector<engine::WebRequest> FakeWebClient::Requests() const {
    const std::lock_guard lock(shared_->mutex);
    return shared_->requests;
}

}  // namespace testsupport
