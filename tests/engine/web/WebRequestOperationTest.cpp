#include "engine/web/WebRequestOperation.h"

#include <gtest/gtest.h>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "tests/support/FakeWebClient.h"

namespace webopstest {

class Fetcher : public engine::Component {
    ENGINE_OBJECT(Fetcher, engine::Component)
public:
    std::string body;
    uint64_t answeredAt = 0;

    engine::Routine Fetch(engine::IWebClient* client, std::string url) {
        const auto request = engine::WebRequestOperation::Start({url}, *client);
        co_await engine::Completion(request);
        body = request->Response().body;
        answeredAt = GetRuntime().GetTime().FrameCount();
    }
};
ENGINE_REGISTER(Fetcher)

}  // namespace webopstest

namespace {

TEST(WebRequestOperation, ARoutineWaitsForTheAnswerAndResumesInTheFrameItCame) {
    engine::Runtime runtime{2};
    testsupport::FakeWebClient web(engine::MainThreadQueue::Instance());
    web.AnswerAfterDrains("http://config.example/", {200, "{\"ok\":1}", ""}, 3);
    auto& fetcher = runtime.CreateObject("fetcher").Attach<webopstest::Fetcher>();

    fetcher.RunRoutine(fetcher.Fetch(&web, "http://config.example/"));
    for (int frame = 0; frame < 5; ++frame) runtime.RunFrame(1.0 / 60);

    EXPECT_EQ(fetcher.body, "{\"ok\":1}");
    EXPECT_EQ(fetcher.answeredAt, 3u);
}

TEST(WebRequestOperation, TheResponseIsThereOnlyOnceDoneAndADroppedRequestIsHarmless) {
    engine::MainThreadQueue queue;
    testsupport::FakeWebClient web(queue);
    web.AnswerAfterDrains("http://a.example/", {404, "gone", "HTTP 404"});
    auto request = engine::WebRequestOperation::Start({"http://a.example/"}, web);
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Progress(), 0.0f);
    EXPECT_THROW(request->Response(), engine::InvalidOperationError);
    queue.Drain();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(request->Response().status, 404);
    EXPECT_FALSE(request->Response().Succeeded());

    auto dropped = engine::WebRequestOperation::Start({"http://a.example/"}, web);
    dropped.reset();
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(web.InFlight(), 0);
}

}  // namespace
