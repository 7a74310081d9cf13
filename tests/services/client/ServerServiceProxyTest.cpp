/*
 * Checks what the client proxies put on the wire and how answers come back, with a test peer in
 * the server's place. A proxy call sends a message through the core's client, peer.Serve() takes
 * in the requests and runs a reply set with OnRequest, and core.GetMessage() brings the answers to
 * the hub's events. An exchange needs these steps in that order. Both proxies work on the same
 * client here.
 */
#include "services/client/ServerServiceProxy.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/common/ENPCType.h"
#include "engine/core/Error.h"
#include "services/account/ServerNetworkServiceProxy.h"
#include "services/client/ClientService.h"
#include "services/network/NetworkCore.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/Hex.h"
#include "tests/support/ScopedLogLevel.h"
#include "tests/support/TestPeer.h"

using Vantor::LogLevel;
using Vantor::MessageBuffer;
using namespace Vantor::Quillan;

namespace {

class ServerServiceProxyTest : public testing::Test {
protected:
    ServerServiceProxyTest() {
        core.Init("10.0.0.5", 9050);
        peer.ConnectCore();
    }

    testsupport::ScopedLogLevel level{LogLevel::Warn};
    testsupport::CapturingLogSink log;
    NetworkCore core;
    // Built from core, so it has to be declared after it; members are destroyed in reverse, which
    // ends the peer first.
    testsupport::TestPeer peer{core};
    ClientService hub;
};

}  // namespace

// What each request leaves as, once the server's codec has undone the app's: the 16-bit type,
// then the arguments and nothing after them (a lone bit padded out to its byte).
TEST_F(ServerServiceProxyTest, RequestsTravelInTheirPublishedLayouts) {
    ServerServiceProxy game(core.Client());
    ServerNetworkServiceProxy account(core.Client());
    // Numbers travel low byte first: ViewAd is 21199, or 0x52CF, and leaves as CF 52. A string is
    // its length, then its bytes, so "C1" is 02 43 31, and the ladder's range goes out as two
    // 64-bit numbers.
    const struct {
        const char* name;
        std::function<void()> send;
        const char* hex;
    } cases[] = {
        {"ViewAd(FavoriteCD)", [&] { game.ViewAd(AdCategory::FavoriteCD); }, "CF52 04000000"},
        {"UnlockNewSection", [&] { game.UnlockNewSection(); }, "CC98"},
        {"BuyItem(.., true)", [&] { game.BuyItem(ItemType::Clothing, "C1", true); },
         "4850 06000000 02 4331 01"},
        {"BuyItem(.., false), empty text", [&] { game.BuyItem(ItemType::Clothing, "", false); },
         "4850 06000000 00 00"},
        {"SetTriggerTutorialState", [&] { game.SetTriggerTutorialState(0x80000001u); }, "71A4 01000080"},
        {"GetLadderLeaderboard(Gold1, 0, 99)",
         [&] { account.GetLadderLeaderboard(LadderTournamentGroup::Gold1, 0, 99); },
         "EF40 0E000000 0000000000000000 6300000000000000"},
        {"ReadMail(-1)", [&] { account.ReadMail(-1); }, "A095 FFFFFFFF"},
        {"Logout", [&] { account.Logout(); }, "D3DB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.send();
        const auto requests = peer.Serve();
        // Stops here if the call sent nothing, since the next line reads the first request.
        ASSERT_EQ(requests.size(), 1u);
        // The expected text goes to bytes and back, which gives both sides the same spacing; the
        // table is free to group its digits by argument.
        EXPECT_EQ(testsupport::ToHex(requests[0].bytes), testsupport::ToHex(testsupport::FromHex(c.hex)));
    }
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
}

TEST_F(ServerServiceProxyTest, AnAnswerToARequestReachesTheHubThroughTheCodecs) {
    // The comma operator registers the handlers first and then yields the hub's table, so
    // AddHandlers gets it filled.
    core.Handlers().AddHandlers((hub.RegisterHandlers(), hub.Handlers()));
    peer.OnRequest(ServerServiceMsgType::LoadLearnChat, [](testsupport::TestPeer& p, MessageBuffer&) {
        p.Answer<ClientServiceOps::ReplyStartChat>(ENPCType::Lead, true);
    });
    std::vector<std::string> heard;
    hub.ReplyStartChatEvent().Subscribe([&](ENPCType npc, bool autoSkip) {
        heard.push_back(std::string(npc == ENPCType::Lead ? "Lead" : "other") + (autoSkip ? " true" : " false"));
    });
    hub.SetServerService(std::make_shared<ServerServiceProxy>(core.Client()));
    hub.ServerService()->LoadLearnChat();
    EXPECT_TRUE(heard.empty());  // never inside the call
    // The answer takes two steps: Serve() has the peer reply to the request, and GetMessage()
    // delivers that reply to the subscriber.
    peer.Serve();
    core.GetMessage();
    EXPECT_EQ(heard, std::vector<std::string>{"Lead true"});
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0u);
}

TEST_F(ServerServiceProxyTest, WithoutTheHubsHandlersAnAnswerIsOneWarningNamingIt) {
    // Neither has the hub registered its handlers nor has the core been given any, so the answer
    // finds no entry for its type.
    peer.Answer<ClientServiceOps::ReplyStartChat>(ENPCType::Lead, true);
    core.GetMessage();
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
    EXPECT_EQ(log.Count("ReplyStartChat"), 1u);
}

TEST_F(ServerServiceProxyTest, APushHandsOnTheMessageAtTheFirstBitOfTheChangeSet) {
    hub.RegisterHandlers();
    core.Handlers().AddHandlers(hub.Handlers());
    std::vector<std::size_t> positions;
    std::vector<std::uint32_t> values;
    hub.PushPlayerDataEvent().Subscribe([&](MessageBuffer& changeSet) {
        // Read before ReadU32() moves it on; 16 is the width of the type that stands before the
        // change set.
        positions.push_back(changeSet.ReadPositionBits());
        values.push_back(changeSet.ReadU32());
    });
    peer.Send(static_cast<std::uint16_t>(ClientServiceMsgType::PushPlayerData), [](MessageBuffer& m) { m.WriteU32(0xC0FFEE); });
    core.GetMessage();
    EXPECT_EQ(positions, std::vector<std::size_t>{16});
    EXPECT_EQ(values, std::vector<std::uint32_t>{0xC0FFEE});
}

// Nobody learns of a request the client could not send, so the proxy says which one it was; the
// arguments stay out of the line.
TEST_F(ServerServiceProxyTest, ARequestWithoutAConnectionIsAWarningNamingIt) {
    peer.Drop(true);
    // Lets the core take in the drop before the proxies try to send.
    core.GetMessage();
    ServerServiceProxy game(core.Client());
    ServerNetworkServiceProxy account(core.Client());
    game.SetUsername("Mira");
    account.SetUsername("Mira");
    game.Login("Mira", "hunter2");
    // Both proxies were asked to set the name, so the line is there twice; Login was called on one
    // of them.
    EXPECT_EQ(log.Count("The request SetUsername was not sent"), 2u);
    EXPECT_EQ(log.Count("The request Login was not sent"), 1u);
    EXPECT_EQ(log.Count("Mira"), 0u);
    EXPECT_EQ(log.Count("hunter2"), 0u);
}

// A null client is refused when the proxy is built, not at its first request.
TEST(ServerServiceProxy, NeedsAClient) {
    EXPECT_THROW(ServerServiceProxy(nullptr), engine::ArgumentNullError);
    EXPECT_THROW(ServerNetworkServiceProxy(nullptr), engine::ArgumentNullError);
}
