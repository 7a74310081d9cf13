/*
 * Drives the hub that turns server answers into events, first by raising events directly, then by
 * sending messages from an in-memory server. In the network tests an answer is written and encoded
 * on the server's side, crosses the memory transport, and is dispatched by core.GetMessage()
 * through the core's handler table to the hub's subscribers. The hub's handlers have to be
 * registered and then added to the core's table before an answer can reach an event. Subscribers
 * note what they saw in a list that is compared whole, so order, repeats and stray events all
 * count.
 */
#include "services/client/ClientService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "framework/messages/MessageCodec.h"
#include "framework/log/EngineLogger.h"
#include "services/network/MemoryTransport.h"
#include "services/network/NetworkCore.h"
#include "tests/services/client/ServiceSamples.h"
#include "tests/support/CapturingLogSink.h"

using Vantor::EngineLogger;
using Vantor::LogLevel;
using Vantor::MessageBuffer;
using Vantor::MessageCodec;
using Vantor::Quillan::ActiveState;
using Vantor::Quillan::AdCategory;
using Vantor::Quillan::ClientService;
using Vantor::Quillan::DailyRewardResult;
using Vantor::Quillan::ENPCType;
using Vantor::Quillan::ItemType;
using Vantor::Quillan::MemoryTransport;
using Vantor::Quillan::NetBufferPool;
using Vantor::Quillan::NetClient;
using Vantor::Quillan::NetConnectionStatus;
using Vantor::Quillan::NetDeliveryMethod;
using Vantor::Quillan::NetPeerConfiguration;
using Vantor::Quillan::NetworkCore;
using Vantor::Quillan::Reward;
using Vantor::Quillan::RewardReplyMessage;
using Vantor::Quillan::ViewAdReplyMessage;
using Vantor::Quillan::ViewAdResult;
namespace ClientServiceOps = Vantor::Quillan::ClientServiceOps;

namespace {

using Calls = std::vector<std::string>;

std::shared_ptr<RewardReplyMessage> Rewards(std::int32_t gold) {
    auto reply = std::make_shared<RewardReplyMessage>();
    reply->Rewards.Add(std::make_shared<Reward>(ItemType::Currency, "Gold", gold));
    return reply;
}

}  // namespace

TEST(ClientService, RaiseCallsTheSubscribersInOrderAndNothingWithoutThem) {
    testsupport::CapturingLogSink log;
    ClientService hub;
    // Raises without a subscriber are dropped, not kept for later: the list compared at the end
    // holds no entry for Lead.
    hub.RaiseReplyStartChatEvent(ENPCType::Lead, true);
    hub.RaiseReplyRegisterEvent();
    EXPECT_TRUE(log.Lines().empty());

    Calls calls;
    hub.ReplyStartChatEvent().Subscribe([&](ENPCType npc, bool autoSkip) {
        calls.push_back("first " + std::to_string(static_cast<int>(npc)) + (autoSkip ? " skip" : ""));
    });
    hub.ReplyStartChatEvent().Subscribe([&](ENPCType, bool) { calls.push_back("second"); });
    hub.ReplyRegisterEvent().Subscribe([&] { calls.push_back("register"); });
    hub.RaiseReplyStartChatEvent(ENPCType::Pet, true);
    hub.RaiseReplyRegisterEvent();
    // The 2 is the enumeration value of Pet, and "skip" stands for autoSkip being true.
    EXPECT_EQ(calls, (Calls{"first 2 skip", "second", "register"}));
}

// Subscribers change the list during a raise: one removes another, one removes itself (as the note
// and reward screens do when their answer comes), one adds a newcomer.
TEST(ClientService, ChangesDuringARaiseFollowTheEngineRule) {
    ClientService hub;
    auto& saved = hub.ReplySaveCurrentNodeEvent();
    Calls calls;
    // Both handles are declared before the lambdas that capture them by reference, and the
    // Subscribe calls below fill them in before the first raise reads them.
    engine::SubscriptionHandle removedByFirst;
    engine::SubscriptionHandle once;
    saved.Subscribe([&](Vantor::Quillan::Result) {
        calls.push_back("first");
        saved.Unsubscribe(removedByFirst);
        // Runs on each raise, so the second raise adds another newcomer; that one is not heard
        // within the raise that added it.
        saved.Subscribe([&](Vantor::Quillan::Result) { calls.push_back("newcomer"); });
    });
    once = saved.Subscribe([&](Vantor::Quillan::Result) {
        calls.push_back("once");
        saved.Unsubscribe(once);
    });
    removedByFirst = saved.Subscribe([&](Vantor::Quillan::Result) { calls.push_back("removed by first"); });

    hub.RaiseReplySaveCurrentNodeEvent(Vantor::Quillan::Result::Success);
    // A removal takes effect within the running raise, an addition only from the next one:
    // "removed by first" is gone before its turn comes, and "newcomer" stays silent until the
    // second raise.
    EXPECT_EQ(calls, (Calls{"first", "once"}));
    calls.clear();
    hub.RaiseReplySaveCurrentNodeEvent(Vantor::Quillan::Result::Success);
    // The first subscriber has now unsubscribed removedByFirst a second time; a handle whose
    // subscription is already gone must do no harm.
    EXPECT_EQ(calls, (Calls{"first", "newcomer"}));
}

TEST(ClientService, RecordsReachSubscribersAsRaisedAndMayBeNull) {
    ClientService hub;
    std::vector<std::shared_ptr<RewardReplyMessage>> received;
    hub.ReplyClaimDailyRewardEvent().Subscribe([&](DailyRewardResult result, const std::shared_ptr<RewardReplyMessage>& reply) {
        // Ties the result to the record: the success raise carries one and the other does not, so
        // a mixed-up pair fails here.
        EXPECT_EQ(result, reply ? DailyRewardResult::Success : DailyRewardResult::SignBroken);
        received.push_back(reply);
    });
    const auto reply = Rewards(50);
    hub.RaiseReplyClaimDailyRewardEvent(DailyRewardResult::Success, reply);
    hub.RaiseReplyClaimDailyRewardEvent(DailyRewardResult::SignBroken, nullptr);  // the daily reset
    ASSERT_EQ(received.size(), 2u);
    // Comparing shared pointers compares addresses, so this asks for the very object that was
    // raised, not for one with equal contents.
    EXPECT_EQ(received[0], reply);
    EXPECT_EQ(received[1], nullptr);
}

TEST(ClientService, PushRaiseHandsTheChangeSetOverThenGivesTheBufferBack) {
    ClientService hub;
    std::unique_ptr<MessageBuffer> buffer = NetworkCore::Instance().CreateMessage();
    // The raise takes the buffer away from this pointer, so its address is kept beforehand to
    // recognise it when the pool hands it out again.
    MessageBuffer* const raw = buffer.get();
    buffer->WriteU32(77);
    std::vector<std::uint32_t> read;
    hub.PushPlayerDataEvent().Subscribe([&](MessageBuffer& changeSet) { read.push_back(changeSet.ReadU32()); });
    hub.RaisePushPlayerDataEvent(std::move(buffer));
    EXPECT_EQ(read, std::vector<std::uint32_t>{77});
    EXPECT_EQ(NetworkCore::Instance().CreateMessage().get(), raw);  // back in the pool, and empty

    // Also when a subscriber throws; a missing buffer is the caller's error.
    hub.PushStateDataEvent().Subscribe([](MessageBuffer&) { throw std::runtime_error("subscriber failed"); });
    std::unique_ptr<MessageBuffer> second = NetworkCore::Instance().CreateMessage();
    MessageBuffer* const secondRaw = second.get();
    // The exception still reaches whoever raised the event, and the buffer goes back on that path
    // as well.
    EXPECT_THROW(hub.RaisePushStateDataEvent(std::move(second)), std::runtime_error);
    EXPECT_EQ(NetworkCore::Instance().CreateMessage().get(), secondRaw);
    EXPECT_THROW(hub.RaisePushInventoryDataEvent(nullptr), engine::ArgumentNullError);
}

TEST(ClientService, RegisterHandlersEntersEveryAnswerUnderItsIdentifier) {
    ClientService hub;
    hub.RegisterHandlers();
    EXPECT_EQ(hub.Handlers().Count(), 54u);
    EXPECT_TRUE(hub.Handlers().GetHandler(51477));  // ReplyStartChat
    EXPECT_TRUE(hub.Handlers().GetHandler(65508));  // PushInventoryData
    // 3795 is the request CreateAccount. The table is for answers, so a request's identifier must
    // find nothing in it.
    EXPECT_FALSE(hub.Handlers().GetHandler(3795));  // a request's identifier
}

// The answers as a server sends them, over an in-memory connection into a network core whose
// table holds the hub's handlers.
class ClientServiceNetworkTest : public testing::Test {
protected:
    // Connects the core to a server of the test's own. The status is checked after one
    // GetMessage(), which lets the core take in what the connection has brought so far.
    ClientServiceNetworkTest() {
        EngineLogger::SetLogLevel(LogLevel::Warn);
        core.SetTransportFactory([this](const NetPeerConfiguration& configuration) {
            auto [ours, theirs] = MemoryTransport::CreatePair();
            server = std::make_unique<NetClient>(configuration, std::move(theirs), std::make_shared<NetBufferPool>());
            server->Start();
            // A structured binding is not moved implicitly by a return, so the move has to be
            // written out.
            return std::move(ours);
        });
        core.Init("10.0.0.5", 9050);
        core.Start();
        core.Connect();
        core.GetMessage();
        EXPECT_EQ(core.Client()->ConnectionStatus(), NetConnectionStatus::Connected);
        // Fills the hub's own table only. InstallHub() adds it to the core's, and a test that
        // leaves that call out sees its answers go unhandled.
        hub.RegisterHandlers();
    }
    // The log level is static state that outlives the fixture, so the constructor's Warn is
    // replaced by Error for whatever runs next.
    ~ClientServiceNetworkTest() override { EngineLogger::SetLogLevel(LogLevel::Error); }

    void InstallHub() { core.Handlers().AddHandlers(hub.Handlers()); }

    // Queues one typed answer from the server. Encoding comes last, over the finished message, and
    // nothing reaches the hub until the test calls core.GetMessage().
    template <class Op, class... Values>
    void ServerAnswers(const Values&... values) {
        auto message = server->CreateMessage();
        Op::WriteMessage(*message, values...);
        serverCodec.EncodeMessage(*message);
        server->SendMessage(std::move(message), NetDeliveryMethod::ReliableOrdered);
    }

    // An answer with a value in each argument; a push with its identifier as the change set.
    template <class Op>
    void SendSample() {
        using Samples = testsupport::Samples<Op>;
        auto message = server->CreateMessage();
        // The choice is made at compile time, so the branch that does not fit is never
        // instantiated: an operation without sample values needs no WriteMessage that takes them.
        if constexpr (Samples::Available) {
            std::apply([&message](const auto&... value) { Op::WriteMessage(*message, value...); }, Samples::MakeValues());
        } else {
            message->WriteU16(static_cast<std::uint16_t>(Op::MsgType));
            // The identifier doubles as the payload, which makes each push recognisable by its
            // contents: PushPlayerData is sent as 10033 in 16 bits, then 10033 again in 32.
            message->WriteU32(static_cast<std::uint32_t>(Op::MsgType));
        }
        serverCodec.EncodeMessage(*message);
        server->SendMessage(std::move(message), NetDeliveryMethod::ReliableOrdered);
    }
    template <class Op>
    static std::string Expected() {
        using Samples = testsupport::Samples<Op>;
        std::string shown;
        if constexpr (Samples::Available)
            shown = Samples::ShowValues(Samples::MakeValues());
        else
            shown = "change set " + std::to_string(static_cast<std::uint32_t>(Op::MsgType));
        // Has to give the same text that Samples<Op>::Hear writes down, since the two are compared
        // as strings; for PushPlayerData it is "PushPlayerData(change set 10033)".
        return std::string(Op::OperationName) + "(" + shown + ")";
    }

    testsupport::CapturingLogSink log;
    NetworkCore core;
    // Null until the core calls the transport factory, which the constructor's calls bring about;
    // the tests can use it from their first line.
    std::unique_ptr<NetClient> server;
    MessageCodec serverCodec;
    ClientService hub;
    Calls calls;
};

TEST_F(ClientServiceNetworkTest, AnAnswerReachesExactlyItsEventWithItsPayload) {
    InstallHub();
    hub.ReplyStartChatEvent().Subscribe([&](ENPCType npc, bool autoSkip) {
        calls.push_back(std::string("chat ") + (npc == ENPCType::Lead ? "Lead" : "other") + (autoSkip ? " true" : " false"));
    });
    hub.ReplyViewAdEvent().Subscribe([&](ViewAdResult result, const std::shared_ptr<ViewAdReplyMessage>& reply) {
        // A failed ASSERT_ leaves only this lambda, not the test. The entry then missing from
        // calls makes the comparison at the end fail too.
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->EntryList.Count(), 1u);
        const Reward& reward = *reply->EntryList[0];
        calls.push_back("ad " + std::to_string(static_cast<int>(result)) + " " + std::to_string(static_cast<int>(reply->Category)) +
                        " " + reward.ItemID().value_or("?") + " " + std::to_string(reward.Amount()));
    });
    // This subscriber and the next must stay silent; an answer dispatched to the wrong event would
    // add its line to calls.
    hub.ReplyActiveRewardEvent().Subscribe([&](ActiveState, const std::string&, const std::shared_ptr<RewardReplyMessage>&) {
        calls.push_back("active reward");
    });
    hub.ReplyStartNewSectionEvent().Subscribe([&](Vantor::Quillan::EChatLoadResult, ENPCType) { calls.push_back("new section"); });

    auto viewed = std::make_shared<ViewAdReplyMessage>();
    viewed->Category = AdCategory::FavoriteCD;
    viewed->EntryList.Add(std::make_shared<Reward>(ItemType::Currency, "Diamond", 5));
    ServerAnswers<ClientServiceOps::ReplyStartChat>(ENPCType::Lead, true);
    ServerAnswers<ClientServiceOps::ReplyViewAd>(ViewAdResult::Finished, viewed);
    // One call takes in both answers, in the order the server sent them.
    core.GetMessage();
    // "ad 0 4 Diamond 5" reads as the result Finished (0), the category FavoriteCD (4), then the
    // reward's item and amount.
    EXPECT_EQ(calls, (Calls{"chat Lead true", "ad 0 4 Diamond 5"}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
}

// Every answer the table lists, sent with a value in each argument (a push with a change set),
// reaches its own event and no other, with the values it was sent with.
TEST_F(ClientServiceNetworkTest, EveryAnswerReachesOnlyItsOwnEventWithItsValues) {
    InstallHub();
    Calls heard;
#define QUILLAN_HEAR_ANSWER(Name, Id, ...) \
    testsupport::Samples<ClientServiceOps::Name>::Hear(hub.Name##Event(), #Name, heard);
    // Expands to one subscription for each operation in the table, all writing to the same list,
    // so an answer that also reached a second event would leave a second line.
    QUILLAN_CLIENT_SERVICE_OPERATIONS(QUILLAN_HEAR_ANSWER)
#undef QUILLAN_HEAR_ANSWER

    int answers = 0;
// The list is cleared before each answer and must then equal the one expected line, so a missed,
// repeated or misdirected answer fails under its own name.
#define QUILLAN_SEND_ANSWER(Name, Id, ...)                  \
    heard.clear();                                          \
    SendSample<ClientServiceOps::Name>();                   \
    core.GetMessage();                                      \
    EXPECT_EQ(heard, Calls{Expected<ClientServiceOps::Name>()}); \
    ++answers;
    QUILLAN_CLIENT_SERVICE_OPERATIONS(QUILLAN_SEND_ANSWER)
#undef QUILLAN_SEND_ANSWER
    EXPECT_EQ(answers, 54);
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
}

TEST_F(ClientServiceNetworkTest, NullRecordAndPushBufferArriveAsTheyWereSent) {
    InstallHub();
    hub.ReplyClaimDailyRewardEvent().Subscribe([&](DailyRewardResult result, const std::shared_ptr<RewardReplyMessage>& reply) {
        calls.push_back(std::string(result == DailyRewardResult::SignBroken ? "sign broken" : "?") + (reply ? " record" : " null"));
    });
    hub.PushPlayerDataEvent().Subscribe([&](MessageBuffer& changeSet) {
        // The position is taken before the read, which would move it. The 16-bit type has already
        // been consumed, so the subscriber starts at bit 16, on the first bit of the change set.
        const std::size_t position = changeSet.ReadPositionBits();
        calls.push_back("push at bit " + std::to_string(position) + ": " + std::to_string(changeSet.ReadU32()));
    });
    // The null is given as a typed pointer, because from a bare nullptr the template would deduce
    // std::nullptr_t instead of the record's type.
    ServerAnswers<ClientServiceOps::ReplyClaimDailyReward>(DailyRewardResult::SignBroken, std::shared_ptr<RewardReplyMessage>());
    auto push = server->CreateMessage();
    push->WriteU16(10033);
    push->WriteU32(1234);  // the change set
    serverCodec.EncodeMessage(*push);
    server->SendMessage(std::move(push), NetDeliveryMethod::ReliableOrdered);
    core.GetMessage();
    EXPECT_EQ(calls, (Calls{"sign broken null", "push at bit 16: 1234"}));
}

TEST_F(ClientServiceNetworkTest, AnAnswerCutShortRaisesNothing) {
    InstallHub();
    hub.ReplyActiveRewardEvent().Subscribe([&](ActiveState, const std::string&, const std::shared_ptr<RewardReplyMessage>&) {
        calls.push_back("active reward");
    });
    auto message = server->CreateMessage();
    message->WriteU16(15832);  // ReplyActiveReward: a state, a name, then the record that never comes
    message->WriteI32(static_cast<std::int32_t>(ActiveState::Learning));
    message->WriteString("book");
    serverCodec.EncodeMessage(*message);
    server->SendMessage(std::move(message), NetDeliveryMethod::ReliableOrdered);
    // A complete answer follows the broken one. The single entry in calls shows both that the
    // first raised nothing and that it did not keep the second from arriving.
    ServerAnswers<ClientServiceOps::ReplyActiveReward>(ActiveState::Learning, std::string("book"), Rewards(3));
    core.GetMessage();
    EXPECT_EQ(calls, Calls{"active reward"});
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
}

TEST_F(ClientServiceNetworkTest, WithoutTheHubsHandlersAnAnswerIsOneWarningNamingIt) {
    // InstallHub() is left out on purpose: the hub has registered its handlers, but the core's
    // table does not hold them.
    ServerAnswers<ClientServiceOps::ReplyStartChat>(ENPCType::Lead, true);
    core.GetMessage();
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
    // Found by its text, the one warning is shown to carry the answer's name and not just a
    // number.
    EXPECT_EQ(log.Count("Unhandled data message, type: ReplyStartChat size: "), 1u);
}
