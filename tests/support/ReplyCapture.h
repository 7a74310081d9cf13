#pragma once
// ReplyCapture: keeps what one reply event of a client hub carries, a result and a payload
// record, in the order raised, so that a test can look into the payload itself (HubRecorder's
// lines only name it).
//
//     testsupport::ReplyCapture<ViewAdResult, ViewAdReplyMessage> answers(hub.ReplyViewAdEvent());
//     rules->ViewAd(AdCategory::FastLearn);
//     EXPECT_EQ(answers.results.back(), ViewAdResult::Finished);
//     EXPECT_TRUE(answers.payloads.back()->EntryList.empty());

#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace testsupport {

template <class Result, class Payload>
class ReplyCapture {
public:
    template <class Event>
    explicit ReplyCapture(Event& event)
        : subscription_(event.SubscribeScoped([this](Result result, const std::shared_ptr<Payload>& payload) {
              results.push_back(result);
              payloads.push_back(payload);
          })) {}
    ReplyCapture(const ReplyCapture&) = delete;
    ReplyCapture& operator=(const ReplyCapture&) = delete;

    std::vector<Result> results;
    std::vector<std::shared_ptr<Payload>> payloads;

private:
    engine::ScopedSubscription subscription_;
};

}  // namespace testsupport
