#pragma once
// Web requests. Get returns at once; the callback runs later on the main thread, during a
// MainThreadQueue drain, exactly once per request (unless the client is destroyed first). The
// real client is CurlWebClient; tests install a fake that answers when they choose.

#include <functional>
#include <memory>

#include "engine/web/WebRequest.h"

namespace engine {

class IWebClient {
public:
    using Callback = std::function<void(const WebResponse&)>;

    virtual ~IWebClient() = default;
    virtual void Get(WebRequest request, Callback onDone) = 0;
    // Requests made whose callback has not run yet. The headless driver paces frames to the wall
    // clock while this is above zero.
    virtual int InFlight() const = 0;

    // The process-wide client: a CurlWebClient on MainThreadQueue::Instance() unless one was
    // installed before.
    static IWebClient& Instance();
    static void Install(std::shared_ptr<IWebClient> client);
};

}  // namespace engine
