#include "tests/support/FakeWebClient.h"

#include <gtest/gtest.h>

#include <optional>

TEST(FakeWebClient, AnswersAfterTheChosenNumberOfDrains) {
    engine::MainThreadQueue queue;
    testsupport::FakeWebClient client(queue);
    client.AnswerAfterDrains("http://ip.example/", {200, "1.2.3.4", ""}, 3);
    std::optional<engine::WebResponse> answer;

    client.Get({"http://ip.example/"}, [&](const engine::WebResponse& response) { answer = response; });

    for (int drain = 1; drain <= 2; ++drain) {
        queue.Drain();
        EXPECT_FALSE(answer) << "drain " << drain;
        EXPECT_EQ(client.InFlight(), 1);
    }
    queue.Drain();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "1.2.3.4");
    EXPECT_EQ(client.InFlight(), 0);
    ASSERT_EQ(client.Requests().size(), 1u);
    EXPECT_EQ(client.Requests()[0].url, "http://ip.example/");
}

TEST(FakeWebClient, AnswersWhenTheClockReachesTheTime) {
    engine::MainThreadQueue queue;
    double now = 0;
    testsupport::FakeWebClient client(queue, [&] { return now; });
    client.AnswerAt("http://weather.example/101010100", {200, "{}", ""}, 6.0);
    bool answered = false;
    client.Get({"http://weather.example/101010100"}, [&](const engine::WebResponse&) { answered = true; });

    for (; now < 6.0; now += 1.0) {
        queue.Drain();
        EXPECT_FALSE(answered) << now;
    }
    queue.Drain();
    EXPECT_TRUE(answered);
}

TEST(FakeWebClient, AnUnknownUrlIsAnErrorAtTheFirstDrain) {
    engine::MainThreadQueue queue;
    testsupport::FakeWebClient client(queue);
    std::optional<engine::WebResponse> answer;
    client.Get({"http://nowhere.example/"}, [&](const engine::WebResponse& response) { answer = response; });
    queue.Drain();
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Succeeded());
    EXPECT_NE(answer->error.find("nowhere.example"), std::string::npos);
}
