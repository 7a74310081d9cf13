#include "engine/web/CurlWebClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "tests/support/LocalHttpServer.h"
#include "tests/support/RefusingPort.h"
#include "tests/support/TempFolder.h"

using namespace std::chrono_literals;

namespace {

// The test's pages on a local HTTP server.
class LocalServer {
public:
    LocalServer() {
        httplib::Server& routes = http_.Routes();
        routes.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("hello " + request.get_header_value("X-Player"), "text/plain");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such page", "text/plain");
        });
        routes.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(mutex_);
            held_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return released_; });
            response.set_content("released", "text/plain");
        });
        routes.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname");
        });
        http_.Start();
    }
    ~LocalServer() { Release(); }

    // "/held" answers only once released.
    void WaitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    void Release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

    std::string Url(const std::string& path) const { return http_.Url(path); }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool released_ = false;
    // Last, so that it stops before what its handlers use goes.
    testsupport::LocalHttpServer http_;
};

struct Delivery {
    engine::WebResponse response;
    std::thread::id thread;
};

class CurlWebClientTest : public ::testing::Test {
protected:
    // Makes the request; asserts that the answer arrives only through Drain, on this thread.
    Delivery Fetch(engine::WebRequest request) {
        std::optional<Delivery> delivery;
        client_.Get(std::move(request), [&](const engine::WebResponse& response) {
            delivery = Delivery{response, std::this_thread::get_id()};
        });
        EXPECT_EQ(client_.InFlight(), 1);
        WaitForPosted(1);
        EXPECT_FALSE(delivery) << "answered before the main thread drained";
        EXPECT_EQ(client_.InFlight(), 1) << "in flight until delivered";
        queue_.Drain();
        EXPECT_TRUE(delivery);
        EXPECT_EQ(client_.InFlight(), 0);
        if (!delivery) return {};
        EXPECT_EQ(delivery->thread, std::this_thread::get_id());
        return *delivery;
    }

    void WaitForPosted(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (queue_.Pending() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_GE(queue_.Pending(), count) << "no answer within 20 s";
    }

    // The client goes first, closing its kept-alive connections, so the server stops at once.
    LocalServer server_;
    engine::MainThreadQueue queue_;
    engine::CurlWebClient client_{queue_};
};

}  // namespace

TEST_F(CurlWebClientTest, ALocalServerAnswersOnTheMainThread) {
    const Delivery delivery = Fetch({server_.Url("/hello"), {{"X-Player", "Ann"}}});
    EXPECT_EQ(delivery.response.status, 200);
    EXPECT_EQ(delivery.response.body, "hello Ann");
    EXPECT_TRUE(delivery.response.Succeeded()) << delivery.response.error;
}

TEST_F(CurlWebClientTest, AnErrorStatusKeepsTheBodyAndSetsTheError) {
    const Delivery delivery = Fetch({server_.Url("/missing")});
    EXPECT_EQ(delivery.response.status, 404);
    EXPECT_EQ(delivery.response.body, "no such page");
    EXPECT_EQ(delivery.response.error, "HTTP error 404");
}

TEST_F(CurlWebClientTest, ARefusedPortIsAnErrorOnTheMainThread) {
    const testsupport::RefusingPort refusing;
    const Delivery delivery = Fetch({"http://127.0.0.1:" + std::to_string(refusing.Port()) + "/"});
    EXPECT_EQ(delivery.response.status, 0);
    EXPECT_FALSE(delivery.response.Succeeded());
    EXPECT_NE(delivery.response.error.find("127.0.0.1"), std::string::npos) << delivery.response.error;
}

TEST_F(CurlWebClientTest, ATimeOutIsAnError) {
    const Delivery delivery = Fetch({server_.Url("/held"), {}, 100ms});
    EXPECT_FALSE(delivery.response.Succeeded());
    EXPECT_NE(delivery.response.error.find("timed out"), std::string::npos) << delivery.response.error;
}

TEST_F(CurlWebClientTest, FileUrlsReadTheFile) {
    testsupport::TempFolder folder;
    const std::string bytes("\x89PNG\r\n\0\x1a", 8);
    folder.WriteFile("cached", bytes);

    const Delivery found = Fetch({"file://" + (folder / "cached").string()});
    EXPECT_TRUE(found.response.Succeeded()) << found.response.error;
    EXPECT_EQ(found.response.body, bytes);

    const Delivery missing = Fetch({"file://" + (folder / "absent").string()});
    EXPECT_FALSE(missing.response.Succeeded());
}

TEST_F(CurlWebClientTest, OtherSchemesAndRedirectsToFilesAreRefused) {
    const Delivery ftp = Fetch({"ftp://127.0.0.1/file"});
    EXPECT_FALSE(ftp.response.Succeeded());
    const Delivery redirected = Fetch({server_.Url("/to-file")});
    EXPECT_FALSE(redirected.response.Succeeded());
    EXPECT_TRUE(redirected.response.body.empty()) << "a server cannot make the client read a local file";
}

TEST_F(CurlWebClientTest, RequestsAreAnsweredInOrder) {
    std::vector<std::string> bodies;
    for (const char* player : {"1", "2", "3"}) {
        client_.Get({server_.Url("/hello"), {{"X-Player", player}}},
                    [&](const engine::WebResponse& response) { bodies.push_back(response.body); });
    }
    EXPECT_EQ(client_.InFlight(), 3);
    WaitForPosted(3);
    queue_.Drain();
    EXPECT_EQ(bodies, (std::vector<std::string>{"hello 1", "hello 2", "hello 3"}));
    EXPECT_EQ(client_.InFlight(), 0);
}

TEST_F(CurlWebClientTest, DestroyingTheClientAbortsWhatIsPendingWithoutAnswers) {
    int answers = 0;
    auto client = std::make_unique<engine::CurlWebClient>(queue_);
    client->Get({server_.Url("/held")}, [&](const engine::WebResponse&) { ++answers; });
    client->Get({server_.Url("/hello")}, [&](const engine::WebResponse&) { ++answers; });
    server_.WaitUntilHeld();

    const auto start = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << "shutdown waits for no time-out";

    server_.Release();
    queue_.Drain();
    EXPECT_EQ(answers, 0);
}
