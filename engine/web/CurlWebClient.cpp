#include "engine/web/CurlWebClient.h"

#include <curl/curl.h>

#include <mutex>
#include <optional>
#include <string>

#include "engine/text/Format.h"

namespace engine {
namespace {

void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

int AbortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

class HeaderList {
public:
    explicit HeaderList(const WebRequest& request) {
        for (const auto& [name, value] : request.headers) {
            list_ = curl_slist_append(list_, (name + ": " + value).c_str());
        }
    }
    ~HeaderList() { curl_slist_free_all(list_); }
    HeaderList(const HeaderList&) = delete;
    HeaderList& operator=(const HeaderList&) = delete;
    curl_slist* Get() const { return list_; }

private:
    curl_slist* list_ = nullptr;
};

// Runs one request on the worker's handle. Returns none when it was aborted for shutdown.
std::optional<WebResponse> Perform(CURL* handle, const WebRequest& request, const std::atomic<bool>& stopping) {
    curl_easy_reset(handle);
    WebResponse response;
    char errorText[CURL_ERROR_SIZE] = {};
    const HeaderList headers(request);
    const long timeout = request.timeout.count() > 0 ? static_cast<long>(request.timeout.count()) : 0L;

    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.Get());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stopping);

    const CURLcode result = curl_easy_perform(handle);
    if (result == CURLE_ABORTED_BY_CALLBACK && stopping.load()) return std::nullopt;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    } else if (response.status >= 400) {
        response.error = Format("HTTP error {0}", response.status);
    }
    return response;
}

}  // namespace

CurlWebClient::CurlWebClient(MainThreadQueue& mainThread) : mainThread_(mainThread) {
    InitialiseCurlOnce();
    worker_ = std::thread([this] { Run(); });
}

CurlWebClient::~CurlWebClient() {
    {
        const std::lock_guard lock(mutex_);
        stopping_.store(true);
    }
    wake_.notify_all();
    worker_.join();
}

void CurlWebClient::Get(WebRequest request, Callback onDone) {
    inFlight_->fetch_add(1);
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(Job{std::move(request), std::move(onDone)});
    }
    wake_.notify_one();
}

void CurlWebClient::Deliver(Job job, WebResponse response) {
    mainThread_.Post([onDone = std::move(job.onDone), response = std::move(response), inFlight = inFlight_] {
        inFlight->fetch_sub(1);
        if (onDone) onDone(response);
    });
}

void CurlWebClient::Run() {
    CURL* handle = curl_easy_init();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_.load() || !queue_.empty(); });
            if (stopping_.load()) break;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        if (!handle) {
            Deliver(std::move(job), WebResponse{0, {}, "The web client could not start (curl_easy_init failed)"});
            continue;
        }
        auto response = Perform(handle, job.request, stopping_);
        if (!response) break;
        Deliver(std::move(job), std::move(*response));
    }
    if (handle) curl_easy_cleanup(handle);
    const std::lock_guard lock(mutex_);
    queue_.clear();
}

}  // namespace engine
