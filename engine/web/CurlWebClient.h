#pragma once
// The real web client: libcurl on one worker thread that takes requests from a queue, one after
// another. Results are posted to a MainThreadQueue, so callbacks run on the main thread when it
// drains. Schemes: http, https and file; redirects are followed to http and https only.
//
// Destroying the client stops the worker: the transfer in progress is aborted and requests not
// yet answered are dropped without a callback.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/thread/MainThreadQueue.h"
#include "engine/web/IWebClient.h"

namespace engine {

class CurlWebClient final : public IWebClient {
public:
    explicit CurlWebClient(MainThreadQueue& mainThread);
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    void Get(WebRequest request, Callback onDone) override;
    int InFlight() const override { return inFlight_->load(); }

private:
    struct Job {
        WebRequest request;
        Callback onDone;
    };

    void Run();
    void Deliver(Job job, WebResponse response);

    MainThreadQueue& mainThread_;
    // Shared with posted deliveries, which may run after the client is gone.
    std::shared_ptr<std::atomic<int>> inFlight_ = std::make_shared<std::atomic<int>>(0);
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace engine
