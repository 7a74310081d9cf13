/*
 * Exercises the client's copy of the player record and its colour and icon helpers. Changes made
 * to a server-side Player travel as a message buffer through the hub's push event into the
 * process-wide PlayerCharacter, which shows them through its getters and announces some of them to
 * binding listeners. The fixture installs that instance on its own hub and sends a first change
 * set before a test starts, then clears it afterwards.
 */
#include "gameplay/companion/PlayerCharacter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/documents/Player.h"
#include "engine/loop/Runtime.h"
#include "framework/binding/BindingManager.h"
#include "gameplay/GameHooks.h"
#include "services/client/ClientService.h"
#include "services/startup/GlobalManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScopedLogLevel.h"

namespace {

using Vantor::Quillan::ClientService;
using Vantor::Quillan::CurrencyType;
using Vantor::Quillan::Player;
using Vantor::Quillan::PlayerCharacter;

// The names the binding source announces.
struct Announced {
    // The handler captures this, so the object has to stay where it was built, and the source has
    // to outlive it. A notification without a property name is kept as (all), which would make an
    // exact comparison fail.
    explicit Announced(PlayerCharacter& source) : source_(source) {
        handle_ = source.SubscribePropertyChanged(
            [this](engine::Object&, Vantor::PropertyName name) { names.emplace_back(name.value_or("(all)")); });
    }
    ~Announced() { source_.UnsubscribePropertyChanged(handle_); }
    std::vector<std::string> names;

private:
    PlayerCharacter& source_;
    engine::SubscriptionHandle handle_;
};

class PlayerCharacterTest : public testing::Test {
protected:
    PlayerCharacterTest() {
        PlayerCharacter::CreateInstance(&hub);
        Push();  // the server's first change set: nothing differs from an empty record yet
    }
    ~PlayerCharacterTest() override { PlayerCharacter::ClearInstance(); }

    void Push() { hub.RaisePushPlayerDataEvent(server.GetMessageBuffer()); }

    // Bound before the constructor body calls CreateInstance. The tests go on reading it after
    // further CreateInstance and ClearInstance calls, so these must keep the same object.
    PlayerCharacter& copy = PlayerCharacter::Instance();
    ClientService hub;
    Player server;
};

TEST_F(PlayerCharacterTest, BeforeAnyPlayerIsKnownTheCopyShowsAGuestWithNothing) {
    EXPECT_EQ(copy.PlayerName(), "游客");
    EXPECT_EQ(copy.PlayerIcon(), std::nullopt);
    EXPECT_EQ(copy.Gold(), 0);
    EXPECT_EQ(copy.Diamond(), 0);
    EXPECT_EQ(Vantor::BindingManager::Instance().GetSource(PlayerCharacter::BindingName), &copy);
    ASSERT_NE(copy.PlayerMsg(), nullptr);
    EXPECT_EQ(copy.PlayerMsg()->CurrentNode(), 0);
}

TEST_F(PlayerCharacterTest, AGuestIsShownAsSuchAndAnyOtherPlayerByName) {
    struct Case {
        std::string userId, username, shown;
    };
    // The rows share one server record. A name equal to the user id marks a guest and is appended
    // to the guest label: u-17 with u-17 shows 游客u-17, whereas 小明 shows as itself with or without
    // an id.
    for (const Case& c : {Case{"", "", "游客"}, Case{"u-17", "u-17", "游客u-17"}, Case{"u-17", "小明", "小明"},
                          Case{"", "小明", "小明"}}) {
        server.SetUserID(c.userId);
        server.SetUsername(c.username);
        Push();
        EXPECT_EQ(copy.PlayerName(), c.shown) << c.userId << " / " << c.username;
    }
    server.SetUserIcon("Head_03");
    Push();
    EXPECT_EQ(copy.PlayerIcon(), std::optional<std::string>("Head_03"));
}

TEST_F(PlayerCharacterTest, OnlyGoldAndDiamondsAreAnnouncedOnTheBindingSource) {
    struct Case {
        const char* what;
        void (*change)(Player&);
        std::vector<std::string> announced;
    };
    // Changes build up from row to row: gold goes to 120 and then 5, diamonds to 7 and then 9. The
    // final values checked after the loop therefore come from the fifth row, and the user name and
    // story cursor stay set.
    const Case cases[] = {
        {"gold", [](Player& p) { p.SetGold(120); }, {"Gold"}},
        {"diamonds", [](Player& p) { p.SetDiamond(7); }, {"Diamond"}},
        {"user name", [](Player& p) { p.SetUsername("小明"); }, {}},
        {"story cursor", [](Player& p) { p.SetCurrentNode(1003); }, {}},
        {"both currencies", [](Player& p) { p.SetGold(5); p.SetDiamond(9); }, {"Gold", "Diamond"}},
        {"nothing", [](Player&) {}, {}},
    };
    for (const Case& c : cases) {
        // A new listener per row starts with an empty list, so names holds just what this push
        // announced.
        Announced heard(copy);
        c.change(server);
        Push();
        EXPECT_EQ(heard.names, c.announced) << c.what;
    }
    EXPECT_EQ(copy.Gold(), 5);
    EXPECT_EQ(copy.Diamond(), 9);
    EXPECT_EQ(copy.PlayerMsg()->CurrentNode(), 1003);
}

TEST_F(PlayerCharacterTest, MadeAgainItFollowsThePushesOnceAndClearedItKeepsItsLastContents) {
    PlayerCharacter::CreateInstance(&hub);
    {
        Announced heard(copy);
        server.SetGold(40);
        Push();
        EXPECT_EQ(heard.names, std::vector<std::string>{"Gold"});
    }
    PlayerCharacter::ClearInstance();
    EXPECT_EQ(Vantor::BindingManager::Instance().GetSource(PlayerCharacter::BindingName), nullptr);
    // hub still raises the event, but the cleared instance no longer follows it, so gold stays at
    // 40 instead of 99.
    server.SetGold(99);
    Push();
    EXPECT_EQ(copy.Gold(), 40);
}

TEST_F(PlayerCharacterTest, WithoutAServiceItLogsAndStaysEmpty) {
    // Gives the copy 10 gold first, so the 0 below shows that CreateInstance emptied it.
    server.SetGold(10);
    Push();
    testsupport::CapturingLogSink log;
    PlayerCharacter::CreateInstance(nullptr);
    EXPECT_EQ(log.Count("ClientService is null."), 1u);
    Push();
    EXPECT_EQ(copy.PlayerName(), "游客");
    EXPECT_EQ(copy.Gold(), 0);
}

// The game's start-up: the holder made in the start-up chain makes the copies, which then follow
// the process-wide service.
TEST_F(PlayerCharacterTest, AtStartUpTheGlobalHolderMakesTheCopyThatFollowsTheGamesService) {
    // Installed before the runtime is made, because the holder is expected to exist as soon as the
    // runtime does.
    Vantor::Quillan::GameHooks::Install();
    {
        engine::Runtime runtime{3};
        ASSERT_NE(Vantor::Quillan::GlobalManager::Instance(), nullptr);
        Player game;
        game.SetGold(321);
        ClientService::Instance().RaisePushPlayerDataEvent(game.GetMessageBuffer());
        EXPECT_EQ(PlayerCharacter::Instance().Gold(), 321);
        Vantor::Quillan::GlobalManager::Instance()->Cleaner();
    }
    Vantor::Quillan::GameHooks::Uninstall();
}

TEST_F(PlayerCharacterTest, EachCurrencyHasItsIcon) {
    // Gold, Favor and Memory share one icon, so the name cannot be turned back into a currency.
    const std::pair<CurrencyType, std::string> cases[] = {
        {CurrencyType::Gold, "Icon_jinbi"},       {CurrencyType::Diamond, "ICON_Store_Dia_02"},
        {CurrencyType::Favor, "Icon_jinbi"},      {CurrencyType::Memory, "Icon_jinbi"},
        {CurrencyType::CNY, "Icon_hun"},
    };
    for (const auto& [currency, icon] : cases) EXPECT_EQ(PlayerCharacter::ConvertCurrenyTypeToIconName(currency), icon);
}

TEST_F(PlayerCharacterTest, EightHexDigitsGiveRedGreenBlueAndAlpha) {
    // Two digits make a channel, divided by 255: 80 is 128, about 0.502. Lower case is accepted
    // too, as 7f gives 127 / 255 below.
    const auto colour = PlayerCharacter::HexToColor("FF000080");
    ASSERT_TRUE(colour);
    EXPECT_FLOAT_EQ(colour->r, 1);
    EXPECT_FLOAT_EQ(colour->g, 0);
    EXPECT_FLOAT_EQ(colour->b, 0);
    EXPECT_FLOAT_EQ(colour->a, 128.0f / 255);
    const auto lower = PlayerCharacter::HexToColor("00ff7f40");
    ASSERT_TRUE(lower);
    EXPECT_FLOAT_EQ(lower->g, 1);
    EXPECT_FLOAT_EQ(lower->b, 127.0f / 255);
}

TEST_F(PlayerCharacterTest, AnythingButEightHexDigitsIsRefusedWithAWarning) {
    // A view of a longer text, cut short: nothing past its end may be read.
    const std::string longer = "FF0000801234";
    // cut is FF0000 and the next characters, 80, would complete a valid colour, so reading past
    // its end would show as a result instead of nullopt.
    const std::string_view cut = std::string_view(longer).substr(0, 6);
    // Eight characters are not enough: #FF00008 and FF 00 80 pass on length and must fail on their
    // digits.
    for (const std::string_view text : {std::string_view(""), std::string_view("FF0000"), std::string_view("FF00008"),
                                        std::string_view("FF0000800"), std::string_view("GG000080"),
                                        std::string_view("#FF00008"), std::string_view("FF 00 80"), cut}) {
        const testsupport::ScopedLogLevel warnings(Vantor::LogLevel::Warn);
        testsupport::CapturingLogSink log;
        EXPECT_EQ(PlayerCharacter::HexToColor(text), std::nullopt) << text;
        EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u) << text;
    }
}

}  // namespace
