#include "engine/web/WebRequestOperation.h"

#include "engine/core/Error.h"

namespace engine {

std::shared_ptr<WebRequestOperation> WebRequestOperation::Start(WebRequest request, IWebClient& client) {
    auto operation = std::shared_ptr<WebRequestOperation>(new WebRequestOperation());
    client.Get(std::move(request), [weak = std::weak_ptr<WebRequestOperation>(operation)](const WebResponse& response) {
        const auto alive = weak.lock();
        if (!alive) return;
        alive->response_ = response;
        alive->done_ = true;
    });
    return operation;
}

const WebResponse& WebRequestOperation::Response() const {
    if (!done_) throw InvalidOperationError("WebRequestOperation::Response before the answer came");
    return response_;
}

}  // namespace engine
