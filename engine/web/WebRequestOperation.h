#pragma once
// WebRequestOperation: a web request as an operation a routine can wait on.
//
//   auto request = engine::WebRequestOperation::Start({"https://example.test/config"});
//   co_await engine::Completion(request);
//   if (request->Response().Succeeded()) ...
//
// It is done once the client delivered the answer on the main thread (a MainThreadQueue drain,
// early in a frame), so the routine resumes in that frame's routine stage. Dropping the operation
// before the answer discards the answer. A client destroyed before answering never completes it.

#include <memory>

#include "engine/routines/IAsyncOperation.h"
#include "engine/web/IWebClient.h"

namespace engine {

class WebRequestOperation final : public IAsyncOperation {
public:
    static std::shared_ptr<WebRequestOperation> Start(WebRequest request, IWebClient& client = IWebClient::Instance());

    bool IsDone() const override { return done_; }
    float Progress() const override { return done_ ? 1.0f : 0.0f; }
    // InvalidOperationError before IsDone().
    const WebResponse& Response() const;

private:
    WebRequestOperation() = default;

    bool done_ = false;
    WebResponse response_;
};

}  // namespace engine
