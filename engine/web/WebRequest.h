#pragma once
// One GET request and its outcome. A response has an error text when the request failed: no
// connection, a time-out, an unreadable file:// path, or an HTTP status of 400 and above (the body
// is kept then). Status is the HTTP status, 0 when no HTTP answer came or the scheme has none
// (file://).

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebRequest {
    using Headers = std::vector<std::pair<std::string, std::string>>;
    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

    WebRequest() = default;
    WebRequest(std::string url, Headers headers = {}, std::chrono::milliseconds timeout = kDefaultTimeout)
        : url(std::move(url)), headers(std::move(headers)), timeout(timeout) {}

    std::string url;
    Headers headers;
    std::chrono::milliseconds timeout = kDefaultTimeout;  // zero or less: none
};

struct WebResponse {
    long status = 0;
    std::string body;  // raw bytes; text for text replies
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

}  // namespace engine
