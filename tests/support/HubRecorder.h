#pragma once
// HubRecorder: listens to every reply and push of a client hub and notes each as a line, in the
// order they were raised, as a log line shows a call: "ReplySaveCurrentNode(result=Success)",
// "ReplyShowText(message=\"敬请期待！\")"; a push is its bare name ("PushPlayerData"). Each pushed
// change set is applied to the recorder's client copies of the documents, so a test sees what a
// screen would; the buffer's read position is left where it was for the other subscribers.
//
//     testsupport::HubRecorder recorder(hub);
//     ... the rules run ...
//     EXPECT_EQ(recorder.Lines(), (Lines{"PushPlayerData", "ReplySaveCurrentNode(result=Success)"}));
//     EXPECT_EQ(recorder.player.NextNode(), 1003);
//     EXPECT_TRUE(recorder.LastPushCarriedNothing());

#include <string>
#include <vector>

#include "data/documents/InventoryMessage.h"
#include "data/documents/PlayerMessage.h"
#include "data/documents/StateMessage.h"
#include "engine/core/Event.h"
#include "services/client/ClientService.h"

namespace testsupport {

class HubRecorder {
public:
    explicit HubRecorder(Vantor::Quillan::ClientService& hub);
    HubRecorder(const HubRecorder&) = delete;
    HubRecorder& operator=(const HubRecorder&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    // The lines that begin with the prefix ("Reply", "Push", "ReplyStartNewSection").
    std::vector<std::string> Matching(const std::string& prefix) const;
    void Clear() { lines_.clear(); }
    // Whether the last change set pushed held no change at all.
    bool LastPushCarriedNothing() const { return lastPushEmpty_; }

    // The client copies, filled by the pushes.
    Vantor::Quillan::PlayerMessage player;
    Vantor::Quillan::InventoryMessage inventory;
    Vantor::Quillan::StateMessage state;

private:
    // Notes each raise of a reply as a line; the pushes have their own handlers.
    template <class Op, class Event>
    void Listen(Event& event);
    template <class Record, class Document>
    void Apply(const char* name, Record& copy, Vantor::MessageBuffer& buffer);

    std::vector<std::string> lines_;
    bool lastPushEmpty_ = false;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace testsupport
