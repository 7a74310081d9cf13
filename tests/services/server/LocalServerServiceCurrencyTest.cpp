/*
 * Checks how the local server's rules change gold, diamonds, favour and memory, and how they hand
 * out rewards, items and gifts. Each test starts a RulesHarness, then writes balances straight
 * into the player document, since the documents are the rules' working state. It calls the service
 * through the harness and compares the outcome with the Recorder, which keeps the answers in order
 * and the last pushed copies, or with the documents where a call pushes nothing. The Recorder is
 * cleared between requests so that its lines belong to one request alone, and log sinks count the
 * messages of calls that refuse their input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/common/Config.h"
#include "framework/time/TimeUtility.h"
#include "tests/support/RulesHarness.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScopedLogLevel.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using rulestest::Lines;
using rulestest::RulesHarness;
using namespace Vantor::Quillan;

// Balances a few steps from these limits show whether a sum is held or wraps: kMax64 - 1 plus 5
// has to end at kMax64, not at a negative number.
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();

// Answers are compared as whole strings and in order, so a changed name, argument or sequence in
// what the Recorder writes fails these tests.
constexpr const char* kPush = "PushPlayerData";
constexpr const char* kBought = "ReplyClaimBuyItem(result=Yes)";
constexpr const char* kRefused = "ReplyClaimBuyItem(result=No)";
constexpr const char* kFavorFull = "ReplyClaimFillAmount(currencyType=Favor)";
constexpr const char* kMemoryFull = "ReplyClaimFillAmount(currencyType=Memory)";
constexpr const char* kFavorChanged = "ReplyUpdateCurrencyNum(currencyType=Favor)";
constexpr const char* kMemoryChanged = "ReplyUpdateCurrencyNum(currencyType=Memory)";

// The story in 序章_序章 with the bars' caps of 30 favour and 10 memory.
void InPrologue(RulesHarness& rules) {
    // The section has to be set for the two caps to count: with an empty section the service
    // reports 10000 for both, whatever the document stores.
    rules.PlayerDocument().SetCurrentSection(std::string("序章_序章"));
    rules.PlayerDocument().NpcAction().SetFavoratyCap(30);
    rules.PlayerDocument().NpcAction().SetMemoryCap(10);
}

// The id matters for types that name a row or a currency, such as Currency with "Gold"; for Gold,
// Diamond, Favor and Memory the type is enough and the tests pass an empty id.
std::shared_ptr<Reward> Granted(ItemType type, const char* id, int32_t amount) {
    return std::make_shared<Reward>(type, std::string(id), amount);
}

// An item row of any type and id.
struct Item final : IItemData {
    // The type is written with its full path because the ItemType method below hides the plain
    // name inside this struct.
    Item(::Vantor::Quillan::ItemType type, std::optional<std::string> id) : type_(type), id_(std::move(id)) {}
    const ::Vantor::Quillan::ItemType& ItemType() const override { return type_; }
    const std::optional<std::string>& ItemID() const override { return id_; }

private:
    ::Vantor::Quillan::ItemType type_;
    // Both getters return references into the object, so the values are held here and the Item
    // must outlive the call that reads it.
    std::optional<std::string> id_;
};

// Spending more than is held refuses and answers nothing else, nothing pushed; a spend that the
// balance covers answers the purchase first; a gain never tests the balance; gold and diamonds
// stop at the 64-bit limits.
TEST(LocalServerServiceCurrencyTest, GoldAndDiamondsChangeOnlyWhenTheBalanceCoversASpend) {
    // A negative num is a spend and anything else a gain, 0 included; after is expected in the
    // document and in the Recorder's copy alike.
    struct Case {
        const char* what;
        CurrencyType currency;
        int64_t held;
        int32_t num;
        int64_t after;
        Lines lines;
    };
    const Lines goldChanged = {kPush, "ReplyUpdateCurrencyNum(currencyType=Gold)"};
    const Lines diamondChanged = {kPush, "ReplyUpdateCurrencyNum(currencyType=Diamond)"};
    // The debt case starts at kMin64 + 1 and spends 5. That sum lies below the 64-bit range, and
    // if it wrapped it would come out as a large positive balance that seems to cover the spend,
    // so the refusal must not rest on a plain addition.
    const Case cases[] = {
        {"more gold than held", CurrencyType::Gold, 5, -10, 5, {kRefused}},
        {"all the gold held", CurrencyType::Gold, 5, -5, 0, {kBought, goldChanged[0], goldChanged[1]}},
        {"a gain", CurrencyType::Gold, 5, 7, 12, goldChanged},
        {"a gain of nothing", CurrencyType::Gold, 5, 0, 5, goldChanged},
        {"a gain at the top", CurrencyType::Gold, kMax64 - 1, 5, kMax64, goldChanged},
        {"a debt spent further", CurrencyType::Gold, kMin64 + 1, -5, kMin64 + 1, {kRefused}},
        {"more diamonds than held", CurrencyType::Diamond, 3, -4, 3, {kRefused}},
        {"diamonds spent", CurrencyType::Diamond, 3, -1, 2, {kBought, diamondChanged[0], diamondChanged[1]}},
        {"diamonds gained at the top", CurrencyType::Diamond, kMax64, kMax32, kMax64, diamondChanged},
    };
    RulesHarness rules;
    rules.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player& player = rules.PlayerDocument();
        const bool gold = c.currency == CurrencyType::Gold;
        if (gold) {
            player.SetGold(c.held);
        } else {
            player.SetDiamond(c.held);
        }
        // A refused spend pushes nothing, so the held amount is pushed beforehand; otherwise the
        // Recorder's copy would still show the previous case's balance. The clear that follows
        // drops this push from the compared lines.
        rules->SyncPlayer();
        rules.Recorder().Clear();

        rules->UpdateCurrencyNum(c.currency, c.num);

        EXPECT_EQ(rules.Recorder().Lines(), c.lines);
        EXPECT_EQ(gold ? player.Gold() : player.Diamond(), c.after);
        EXPECT_EQ(gold ? rules.Recorder().player.Gold() : rules.Recorder().player.Diamond(), c.after);
    }
}

TEST(LocalServerServiceCurrencyTest, RealMoneyAndUnknownCurrenciesChangeNothingButStillAnswer) {
    RulesHarness rules;
    rules.Start();
    // The cast gives a value outside the named currencies, which must take the same path as CNY.
    for (const CurrencyType currency : {CurrencyType::CNY, static_cast<CurrencyType>(9)}) {
        rules.Recorder().Clear();
        rules->UpdateCurrencyNum(currency, 50);
        // This stops the test before the indexing below could read past the end of a shorter list.
        ASSERT_EQ(rules.Recorder().Lines().size(), 2u);
        EXPECT_EQ(rules.Recorder().Lines()[0], kPush);
        EXPECT_TRUE(rules.Recorder().LastPushCarriedNothing());
    }
}

// The favour that fills the bar sets it to the cap, starts the 15-minute cool-down and adds the
// section's memory (held at its cap); within the cool-down, and at its very end, a gain only
// empties the full bar; after it, favour counts again.
TEST(LocalServerServiceCurrencyTest, AFullFavourBarStartsTheCoolDownAndAddsMemory) {
    RulesHarness rules;
    rules.Start();
    InPrologue(rules);
    Player& player = rules.PlayerDocument();
    // 25 + 5 lands exactly on the cap of 30, so reaching the cap already counts as filling the
    // bar.
    player.SetFavority(25);
    player.SetMemory(5);
    // The end of the cool-down is compared exactly, which needs the harness clock to stand still
    // between this reading and the request; the test moves it with Advance.
    const DateTime filledAt = Vantor::TimeUtility::Now();

    rules->UpdateCurrencyNum(CurrencyType::Favor, 5);

    // The full bar is announced before the push and the change, so a client hears of the fill
    // first.
    EXPECT_EQ(rules.Recorder().Lines(), (Lines{kFavorFull, kPush, kFavorChanged}));
    // Being a reference, this shows every later push too, and the loop below goes on reading
    // through it.
    const PlayerMessage& copy = rules.Recorder().player;
    EXPECT_EQ(copy.Favority(), 30);
    EXPECT_EQ(copy.NpcAction().CurFavoraty(), 30);
    EXPECT_EQ(copy.NpcAction().NextTimeCanChat(), filledAt + Config::FavoCDTime);
    // 5 + the section's 10, held at the memory cap of 10; the copy of memory is left as it was.
    EXPECT_EQ(copy.Memory(), 10);
    EXPECT_EQ(copy.NpcAction().CurMemory(), 0);

    struct Step {
        const char* what;
        TimeSpan later;
        int32_t favour;
    };
    // The advances add up: 5 minutes, then the remaining 10 to reach exactly 15, then one second
    // more. The bar goes from 30 to 0 in the first step, stays at 0 in the second, and only the
    // third adds its 4.
    const Step steps[] = {
        {"within the cool-down the full bar empties", TimeSpan::FromMinutes(5), 0},
        {"at its very end nothing is added", Config::FavoCDTime - TimeSpan::FromMinutes(5), 0},
        {"a second after it the favour counts", TimeSpan::FromSeconds(1), 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        rules.Clock().Advance(step.later);
        rules.Recorder().Clear();
        rules->UpdateCurrencyNum(CurrencyType::Favor, 4);
        EXPECT_EQ(rules.Recorder().Lines(), (Lines{kPush, kFavorChanged}));
        EXPECT_EQ(copy.Favority(), step.favour);
        EXPECT_EQ(copy.NpcAction().CurFavoraty(), step.favour);
    }
}

// Any memory gain empties the favour bar; memory that reaches its cap is held there and says so;
// a loss may take it below 0.
TEST(LocalServerServiceCurrencyTest, MemoryEmptiesTheFavourBarAndStopsAtItsCap) {
    // Here favour is the bar expected afterwards, starting from 12: a gain leaves 0, a loss leaves
    // the 12 untouched.
    struct Case {
        const char* what;
        int32_t memory;
        int32_t num;
        int32_t after;
        int32_t favour;
        Lines lines;
    };
    // 8 + 5 would be 13 and is held at the cap of 10, with the fill announced first. At the other
    // end, kMin32 + 1 less 5 stops at kMin32 instead of wrapping to a large positive memory.
    const Case cases[] = {
        {"a gain", 2, 1, 3, 0, {kPush, kMemoryChanged}},
        {"a gain to the cap", 8, 5, 10, 0, {kMemoryFull, kPush, kMemoryChanged}},
        {"a loss", 2, -5, -3, 12, {kPush, kMemoryChanged}},
        {"a loss at the bottom", kMin32 + 1, -5, kMin32, 12, {kPush, kMemoryChanged}},
    };
    RulesHarness rules;
    rules.Start();
    InPrologue(rules);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both values are set anew for each case because a gain in an earlier one has already
        // emptied the favour bar.
        rules.PlayerDocument().SetMemory(c.memory);
        rules.PlayerDocument().SetFavority(12);
        rules.Recorder().Clear();
        rules->UpdateCurrencyNum(CurrencyType::Memory, c.num);
        EXPECT_EQ(rules.Recorder().Lines(), c.lines);
        EXPECT_EQ(rules.Recorder().player.Memory(), c.after);
        EXPECT_EQ(rules.Recorder().player.NpcAction().CurMemory(), c.after);
        EXPECT_EQ(rules.Recorder().player.Favority(), c.favour);
    }
}

// A favour gain past the 32-bit limit stops at it (and so fills a bar capped there) instead of
// wrapping to a negative bar.
TEST(LocalServerServiceCurrencyTest, AFavourGainPastThe32BitLimitStopsAtIt) {
    RulesHarness rules;
    rules.Start();
    InPrologue(rules);
    // This must follow InPrologue, which would put the cap back to 30. The gain of 100 then
    // overshoots the 32-bit limit by 90.
    rules.PlayerDocument().NpcAction().SetFavoratyCap(kMax32);
    rules.PlayerDocument().SetFavority(kMax32 - 10);

    rules->UpdateCurrencyNum(CurrencyType::Favor, 100);

    EXPECT_EQ(rules.Recorder().Lines(), (Lines{kFavorFull, kPush, kFavorChanged}));
    EXPECT_EQ(rules.Recorder().player.Favority(), kMax32);
    EXPECT_EQ(rules.Recorder().player.NpcAction().CurFavoraty(), kMax32);
}

// 10000 is the cap the service reports when none applies. The first case stores 30 and 10 yet
// expects 10000, so a missing section outweighs stored caps, and a stored 0 means no cap rather
// than a bar that is full at once.
TEST(LocalServerServiceCurrencyTest, TheCapsAreTheSectionsOrUncappedBeforeTheFirstAndForAStoredZero) {
    struct Case {
        const char* what;
        const char* section;
        int32_t favoCap;
        int32_t memoryCap;
        int32_t favoExpected;
        int32_t memoryExpected;
    };
    const Case cases[] = {
        {"no section", "", 30, 10, 10000, 10000},
        {"caps stored as 0", "序章_序章", 0, 0, 10000, 10000},
        {"the section's caps", "序章_序章", 30, 10, 30, 10},
    };
    RulesHarness rules;
    rules.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules.PlayerDocument().SetCurrentSection(std::string(c.section));
        rules.PlayerDocument().NpcAction().SetFavoratyCap(c.favoCap);
        rules.PlayerDocument().NpcAction().SetMemoryCap(c.memoryCap);
        EXPECT_EQ(rules->FavoCap(), c.favoExpected);
        EXPECT_EQ(rules->MemoryCap(), c.memoryExpected);
    }
}

// Each type of a reward list is granted by its own rule, in list order; favour and memory answer
// at once, the rest waits for the caller's save. A factor multiplies each amount, within 32 bits.
TEST(LocalServerServiceCurrencyTest, AddItemsGrantsEachItemTypeOfARewardList) {
    // Gold comes from two entries, 3 + 10 = 13, diamonds from 4 + 1 = 5 and memory from 2 + 1 = 3.
    // The unknown currency is only logged, and the null entry is passed over without ending the
    // list.
    const std::vector<std::shared_ptr<Reward>> rewards = {
        Granted(ItemType::Currency, "Gold", 3),  Granted(ItemType::Gold, "", 10),
        Granted(ItemType::Diamond, "", 4),       Granted(ItemType::Currency, "Diamond", 1),
        Granted(ItemType::Favor, "", 5),         Granted(ItemType::Memory, "", 2),
        Granted(ItemType::Currency, "Memory", 1), Granted(ItemType::Gift, "Gift_Shell", 1),
        Granted(ItemType::Clothing, "Style_Cloth_02", 1), Granted(ItemType::Character, "Pet_01", 1),
        Granted(ItemType::Currency, "NoSuchCurrency", 9), nullptr,
    };
    struct Case {
        int32_t factor;
        int64_t gold;
        int64_t diamond;
        int32_t memory;
    };
    for (const Case& c : {Case{1, 800 + 13, 30 + 5, 3}, Case{2, 800 + 26, 30 + 10, 6}}) {
        SCOPED_TRACE(c.factor);
        // A fresh harness for each factor keeps the balances and the gift of the first run out of
        // the second.
        RulesHarness rules;
        rules.Start();
        const testsupport::CapturingLogSink log;

        // The call without a factor has to behave as a factor of 1.
        if (c.factor == 1) {
            rules->AddItems(rewards);
        } else {
            rules->AddItems(rewards, c.factor);
        }

        // Only the one favour and the two memory entries answer, each with its own push; the gold,
        // diamond and gift entries leave no line.
        EXPECT_EQ(rules.Recorder().Lines(),
                  (Lines{kPush, kFavorChanged, kPush, kMemoryChanged, kPush, kMemoryChanged}));
        EXPECT_EQ(log.Count("Invalid currency item NoSuchCurrency"), 1u);
        // The memory gains emptied the favour bar again.
        EXPECT_EQ(rules.Recorder().player.Favority(), 0);
        EXPECT_EQ(rules.Recorder().player.Memory(), c.memory);
        EXPECT_EQ(rules.PlayerDocument().Gold(), c.gold);
        EXPECT_EQ(rules.PlayerDocument().Diamond(), c.diamond);
        const auto* gift = rules.StateDocument().Gifts().Find("Gift_Shell");
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ((*gift)->Id(), "Gift_Shell");
        EXPECT_TRUE((*gift)->IsNew());
        EXPECT_EQ(rules.StateDocument().Gifts().Count(), 1u);
        // The clothing entry of a reward list adds nothing to the wardrobe, unlike a style row
        // passed to AddItem.
        EXPECT_EQ(rules.StateDocument().Clothings().Count(), 0u);
    }

    RulesHarness rules;
    rules.Start();
    // Twice kMax32 is held at kMax32. A wrapped 32-bit product would be -2, which counts as
    // nothing and would leave the gold at 800.
    rules->AddItems(std::vector{Granted(ItemType::Gold, "", kMax32)}, 2);
    EXPECT_EQ(rules.PlayerDocument().Gold(), 800 + int64_t{kMax32});
    // A negative factor makes the amount negative, so nothing is added and nothing is taken away
    // either.
    rules->AddItems(std::vector{Granted(ItemType::Gold, "", kMax32)}, -3);
    EXPECT_EQ(rules.PlayerDocument().Gold(), 800 + int64_t{kMax32});
}

// These four calls work on the document directly: sums stop at the 64-bit limits, and a negative
// amount is logged and dropped, so an add can't serve as a spend or the reverse.
TEST(LocalServerServiceCurrencyTest, AddsAndSpendsNeverWrapAndNegativeAmountsCountAsNothing) {
    RulesHarness rules;
    rules.Start();
    Player& player = rules.PlayerDocument();
    const testsupport::ScopedLogLevel warnings(Vantor::LogLevel::Warn);
    const testsupport::CapturingLogSink log;

    player.SetGold(kMax64 - 1);
    rules->AddGold(5);
    EXPECT_EQ(player.Gold(), kMax64);
    player.SetDiamond(kMin64 + 1);
    rules->SpendDiamond(5);
    EXPECT_EQ(player.Diamond(), kMin64);
    // The spends test no balance: the screens do.
    player.SetGold(3);
    rules->SpendCoin(10);
    EXPECT_EQ(player.Gold(), -7);
    // The balance of -7 is no reason for a warning; the message concerns the amount passed in, not
    // the result.
    EXPECT_EQ(log.Count("Value is negative"), 0u);

    rules->AddGold(-4);
    rules->AddDiamond(-4);
    rules->SpendCoin(-4);
    rules->SpendDiamond(-4);
    EXPECT_EQ(player.Gold(), -7);
    EXPECT_EQ(player.Diamond(), kMin64);
    EXPECT_EQ(log.Count("Value is negative"), 4u);
    // None of them saves, pushes or answers.
    EXPECT_TRUE(rules.Recorder().Lines().empty());
}

// Spend takes 10 first and CanAfford then asks for 20, so the diamond case, 30 - 10 = 20, also
// proves that an exactly matching balance is enough. CNY is affordable without touching either
// balance, while favour and memory are refused with an error.
TEST(LocalServerServiceCurrencyTest, SpendAffordAndTheOutOfMoneyErrorByCurrency) {
    struct Case {
        CurrencyType currency;
        int64_t goldAfter;
        int64_t diamondAfter;
        bool affords;
        InventoryResult outOfMoney;
        const char* logged;  // by Spend and CanAfford each; empty: nothing
        const char* outOfMoneyLogged;
    };
    const Case cases[] = {
        {CurrencyType::Gold, 790, 30, true, InventoryResult::NotEnoughGold, "", ""},
        {CurrencyType::Diamond, 800, 20, true, InventoryResult::NotEnoughRuble, "", ""},
        {CurrencyType::CNY, 800, 30, true, InventoryResult::NotEnoughGold, "", "Unsupported currency type CNY"},
        {CurrencyType::Favor, 800, 30, false, InventoryResult::NotEnoughGold, "Invalid currency type Favor",
         "Unsupported currency type Favor"},
        {CurrencyType::Memory, 800, 30, false, InventoryResult::NotEnoughGold, "Invalid currency type Memory",
         "Unsupported currency type Memory"},
    };
    RulesHarness rules;
    rules.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.currency));
        rules.PlayerDocument().SetGold(800);
        rules.PlayerDocument().SetDiamond(30);
        {
            // The inner block ends this sink before the next one is made, so the errors of Spend
            // and CanAfford are counted apart from those of the out-of-money lookup.
            const testsupport::CapturingLogSink log;
            rules->Spend(c.currency, 10);
            EXPECT_EQ(rules->CanAfford(c.currency, 20), c.affords);
            EXPECT_EQ(log.Count(engine::LogSeverity::Error), *c.logged ? 2u : 0u);
            if (*c.logged) {
                EXPECT_EQ(log.Count(c.logged), 2u);
            }
        }
        EXPECT_EQ(rules.PlayerDocument().Gold(), c.goldAfter);
        EXPECT_EQ(rules.PlayerDocument().Diamond(), c.diamondAfter);
        const testsupport::CapturingLogSink log;
        // Currencies other than gold and diamonds fall back to NotEnoughGold and log an error, so
        // the result alone doesn't tell them from real gold.
        EXPECT_EQ(LocalServerService::GetInventoryOutOfMoneyError(c.currency, 5), c.outOfMoney);
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), *c.outOfMoneyLogged ? 1u : 0u);
        if (*c.outOfMoneyLogged) {
            EXPECT_EQ(log.Count(c.outOfMoneyLogged), 1u);
        }
    }
    rules.PlayerDocument().SetGold(800);
    rules.PlayerDocument().SetDiamond(30);
    EXPECT_FALSE(rules->CanAfford(CurrencyType::Gold, 801));
    EXPECT_TRUE(rules->CanAfford(CurrencyType::Gold, 800));
    EXPECT_FALSE(rules->CanAfford(CurrencyType::Diamond, 31));
}

// A currency row grants one gold or one diamond whatever its price; a clothing row adds its
// entry once; the other rows and types add nothing and say why.
TEST(LocalServerServiceCurrencyTest, AnItemRowIsGrantedByItsType) {
    RulesHarness rules;
    rules.Start();
    const testsupport::ScopedLogLevel warnings(Vantor::LogLevel::Warn);
    const testsupport::CapturingLogSink log;
    const GameDataSet& data = rules.GameData();

    // The rows go in as plain IItemData, so what is granted depends on the item type and id each
    // row reports.
    rules->AddItem(static_cast<const IItemData*>(data.GetCurrencyItemData("Gold")));
    rules->AddItem(static_cast<const IItemData*>(data.GetCurrencyItemData("Diamond")));
    rules->AddItem(static_cast<const IItemData*>(data.GetCurrencyItemData("Favor")));
    EXPECT_EQ(rules.PlayerDocument().Gold(), 801);
    EXPECT_EQ(rules.PlayerDocument().Diamond(), 31);
    EXPECT_EQ(rules.PlayerDocument().Favority(), 0);

    const IItemData* style = data.GetStyleData("Style_Cloth_02");
    ASSERT_NE(style, nullptr);
    rules->AddItem(style);
    // The entry is marked by hand because a count of 1 can't tell an entry left alone from one
    // replaced under the same key; the mark has to survive the second add.
    rules.StateDocument().Clothings().Find("Style_Cloth_02")->get()->SetClothingId(std::string("kept"));
    rules->AddItem(style);
    ASSERT_EQ(rules.StateDocument().Clothings().Count(), 1u);
    EXPECT_EQ((*rules.StateDocument().Clothings().Find("Style_Cloth_02"))->ClothingId(), "kept");

    rules->AddItem(static_cast<const IItemData*>(nullptr));
    EXPECT_EQ(log.Count("ItemData is null"), 1u);
    const Item gift(ItemType::Gift, std::string("Gift_Shell"));
    rules->AddItem(&gift);
    EXPECT_EQ(log.Count("Unhandled item type Gift"), 1u);
    // The id names a real currency but the type is None, and the gold still at 801 below shows
    // that the type decides.
    const Item nothing(ItemType::None, std::string("Gold"));
    rules->AddItem(&nothing);
    // The currency table's "Time" row is no currency item.
    rules->AddCurrency(data.GetCurrencyItemData("Time"));
    EXPECT_EQ(log.Count("Invalid ItemType Time, required Currency"), 1u);
    rules->AddCurrency(nullptr);
    // The sink lives for the whole test, so this 2 is the null passed to AddItem earlier plus the
    // one passed to AddCurrency here.
    EXPECT_EQ(log.Count("ItemData is null"), 2u);
    EXPECT_EQ(rules.PlayerDocument().Gold(), 801);
    EXPECT_EQ(rules.StateDocument().Gifts().Count(), 0u);
    EXPECT_TRUE(rules.Recorder().Lines().empty());
}

TEST(LocalServerServiceCurrencyTest, AGiftIsAddedOnceAndOnlyFromTheGiftTable) {
    RulesHarness rules;
    rules.Start();
    rules->AddGiftItem("Gift_Lantern", 3);
    // Clearing the flag shows whether the second add touches the entry: a replaced one would be
    // new again. The amounts 3 and 1 still leave a single entry, and the id missing from the table
    // adds none.
    rules.StateDocument().Gifts().Find("Gift_Lantern")->get()->SetIsNew(false);
    rules->AddGiftItem("Gift_Lantern", 1);
    rules->AddGiftItem("NoSuchGift", 1);
    ASSERT_EQ(rules.StateDocument().Gifts().Count(), 1u);
    EXPECT_FALSE((*rules.StateDocument().Gifts().Find("Gift_Lantern"))->IsNew());
    EXPECT_TRUE(rules.Recorder().Lines().empty());
}

// The request adds a gift by its id alone, without the gift table, and saves and pushes the
// state whatever the type.
TEST(LocalServerServiceCurrencyTest, TheAddItemRequestAddsAGiftAndAlwaysPushesTheState) {
    RulesHarness rules;
    rules.Start();
    // The repeated id still saves and pushes but leaves one entry; the clothing and gold requests
    // push as well, though they change neither the wardrobe nor the balance.
    rules->AddItem(ItemType::Gift, "NotInTheTable");
    rules->AddItem(ItemType::Gift, "NotInTheTable");
    rules->AddItem(ItemType::Clothing, "Style_Cloth_02");
    rules->AddItem(ItemType::Gold, "Gold");

    EXPECT_EQ(rules.Recorder().Lines(), (Lines{"PushStateData", "PushStateData", "PushStateData", "PushStateData"}));
    const auto* gift = rules.Recorder().state.Gifts().Find("NotInTheTable");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ((*gift)->Id(), "NotInTheTable");
    EXPECT_TRUE((*gift)->IsNew());
    EXPECT_EQ(rules.Recorder().state.Gifts().Count(), 1u);
    EXPECT_EQ(rules.Recorder().state.Clothings().Count(), 0u);
    EXPECT_EQ(rules.PlayerDocument().Gold(), 800);
}

}  // namespace
