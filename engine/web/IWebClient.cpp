#include "engine/web/IWebClient.h"

#include <mutex>

#include "engine/web/CurlWebClient.h"

namespace engine {
namespace {

struct InstalledClient {
    std::mutex mutex;
    std::shared_ptr<IWebClient> client;
};

InstalledClient& Installed() {
    static InstalledClient installed;
    return installed;
}

}  // namespace

IWebClient& IWebClient::Instance() {
    InstalledClient& installed = Installed();
    const std::lock_guard lock(installed.mutex);
    if (!installed.client) installed.client = std::make_shared<CurlWebClient>(MainThreadQueue::Instance());
    return *installed.client;
}

void IWebClient::Install(std::shared_ptr<IWebClient> client) {
    InstalledClient& installed = Installed();
    const std::lock_guard lock(installed.mutex);
    installed.client = std::move(client);
}

}  // namespace engine
