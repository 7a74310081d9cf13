#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/server/AnalyticsHook.h"
#include "services/server/BuyCloth.h"
#include "tests/support/RulesHarness.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using rulestest::Lines;
using rulestest::RulesHarness;
using namespace Vantor::Quillan;

using Ids = std::vector<std::string>;

const Lines kWardrobePushed = {"PushPlayerData", "PushInventoryData"};

// Keeps the style ids of the BuyCloth events sent.
class Analytics final : public AnalyticsHook {
public:
    void SendEvent(const engine::Object& event) override {
        if (const auto* bought = engine::ObjectCast<BuyCloth>(&event)) styles.push_back(bought->name);
    }
    Ids styles;
};

std::shared_ptr<StyleListMessage> Styles(const Ids& ids) {
    auto message = std::make_shared<StyleListMessage>();
    for (const std::string& id : ids) message->StyleList.Add(id);
    return message;
}

// Keeps the lists the purchases of clothes answer.
struct Bought {
    explicit Bought(ClientService& hub)
        : subscription(hub.ReplyBuyClothsEvent().SubscribeScoped([this](const std::shared_ptr<StyleListMessage>& reply) {
              lists.push_back(std::as_const(reply->StyleList).Items());
          })) {}
    std::vector<Ids> lists;
    engine::ScopedSubscription subscription;
};

// Products beside the fixture's clothes: gold and diamond packs of a currency row, one for real
// money and one priced in favour; the hair of 100.7 gold (100 charged), the headwear of 50 gold
// and the dress of 20 diamonds.
void EditShop(RulesHarness& rules) {
    rules.EditAsset("Data/Common/ShopItems.json", [](nlohmann::ordered_json& table) {
        nlohmann::ordered_json& rows = table["ShopItems"];
        for (nlohmann::ordered_json& row : rows) {
            if (row["ProductID"] == "Shop_Style_Hair_02") row["DefaultPrice"] = 100.7;
            if (row["ProductID"] == "Shop_Style_Headwear_02") row["DefaultPrice"] = 50;
            if (row["ProductID"] == "Shop_Style_Cloth_03") row["DefaultPrice"] = 20;
        }
        const auto product = [](const char* id, const char* currency, double price, const char* item) {
            return nlohmann::ordered_json{{"Category", "Currency"},
                                          {"Type", "NormalShop"},
                                          {"Currency", currency},
                                          {"DefaultPrice", price},
                                          {"ItemRef", {{"ItemType", "Currency"}, {"ItemID", item}}},
                                          {"ProductID", id}};
        };
        rows.push_back(product("Shop_Gold", "Diamond", 30, "Gold"));
        rows.push_back(product("Shop_Diamond", "Gold", 801, "Diamond"));
        rows.push_back(product("Shop_Real", "CNY", 6, "Diamond"));
        rows.push_back(product("Shop_Favor", "Favor", 1, "Gold"));
    });
}

std::string BuyAnswer(const char* result, const char* id) {
    return std::string("ReplyBuyShopItem(result=") + result + ", id=\"" + id + "\", error=\"\")";
}

// A product is charged and granted only when the balance covers it; an unknown one, one held
// already, and one priced in favour are refused; one for real money is not the local shop's to
// answer.
TEST(LocalServerServiceShopTest, AProductIsBoughtWhenTheBalanceCoversIt) {
    struct Case {
        const char* what;
        const char* id;
        Lines lines;
        int64_t gold;
        int64_t diamonds;
        bool clothingHeld = false;
        size_t errors = 0;
    };
    const Lines granted = {"PushInventoryData", "PushPlayerData", "PushStateData"};
    const auto plus = [](Lines lines, std::string last) {
        lines.push_back(std::move(last));
        return lines;
    };
    // The player starts with 800 gold and 30 diamonds.
    const Case cases[] = {
        {"a price equal to the balance leaves 0", "Shop_Gold", plus(granted, BuyAnswer("Success", "Shop_Gold")), 801, 0},
        {"clothes for gold", "Shop_Style_Cloth_02", plus(granted, BuyAnswer("Success", "Shop_Style_Cloth_02")), 200,
         30, true},
        {"more gold than held", "Shop_Diamond", {BuyAnswer("NotEnoughGold", "Shop_Diamond")}, 800, 30},
        {"more diamonds than held", "Shop_Style_Hair_03", {BuyAnswer("NotEnoughRuble", "Shop_Style_Hair_03")}, 800, 30},
        {"an unknown product", "Shop_None", {BuyAnswer("InvalidItemID", "Shop_None")}, 800, 30},
        {"a price in favour", "Shop_Favor", {BuyAnswer("NotEnoughGold", "Shop_Favor")}, 800, 30, false, 2},
        {"real money", "Shop_Real", {}, 800, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RulesHarness rules;
        EditShop(rules);
        rules.Start();
        rules->SyncPlayer();
        rules.Recorder().Clear();
        const testsupport::CapturingLogSink log;

        rules->BuyShopItem(c.id);

        EXPECT_EQ(rules.Recorder().Lines(), c.lines);
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), c.errors);
        EXPECT_EQ(rules.PlayerDocument().Gold(), c.gold);
        EXPECT_EQ(rules.PlayerDocument().Diamond(), c.diamonds);
        EXPECT_EQ(rules.StateDocument().Clothings().ContainsKey("Style_Cloth_02"), c.clothingHeld);
    }
}

// Clothes held already are refused before anything is charged.
TEST(LocalServerServiceShopTest, ClothesHeldAlreadyAreNotBoughtTwice) {
    RulesHarness rules;
    rules.Start();
    rules.PlayerDocument().SetGold(5000);
    rules->BuyShopItem("Shop_Style_Cloth_02");
    rules.Recorder().Clear();

    rules->BuyShopItem("Shop_Style_Cloth_02");

    EXPECT_EQ(rules.Recorder().Lines(), (Lines{BuyAnswer("AlreadyBought", "Shop_Style_Cloth_02")}));
    EXPECT_EQ(rules.PlayerDocument().Gold(), 4400);
    EXPECT_EQ(rules.StateDocument().Clothings().Count(), 1u);
}

// Each currency's total is charged once; every style bought is owned as new, worn on its slot and
// told to the analytics, and the answer lists them in request order after the pushes.
TEST(LocalServerServiceShopTest, ClothesOfMixedCurrenciesAreChargedByTheirTotals) {
    Analytics analytics;
    const AnalyticsHook::Scoped installed(analytics);
    RulesHarness rules;
    EditShop(rules);
    rules.Start();
    Bought bought(rules.Hub());
    const Ids styles = {"Style_Hair_02", "Style_Cloth_03", "Style_Headwear_02"};

    rules->BuyCloths(Styles(styles));

    ASSERT_EQ(rules.Recorder().Lines().size(), 3u);
    EXPECT_EQ(Lines(rules.Recorder().Lines().begin(), rules.Recorder().Lines().begin() + 2), kWardrobePushed);
    EXPECT_EQ(bought.lists, std::vector<Ids>{styles});
    EXPECT_EQ(rules.Recorder().player.Gold(), 800 - 150);
    EXPECT_EQ(rules.Recorder().player.Diamond(), 30 - 20);
    EXPECT_EQ(analytics.styles, styles);
    const auto& owned = rules.Recorder().inventory.ClothItems();
    for (const std::string& id : styles) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(owned.ContainsKey(id));
        EXPECT_EQ(owned.Get(id)->ItemId(), id);
        EXPECT_EQ(owned.Get(id)->PartType(), rules.GameData().GetStyleData(id)->Type());
        EXPECT_TRUE(owned.Get(id)->IsNew());
    }
    const auto& worn = rules.Recorder().player.NpcAction().PartCloths();
    EXPECT_EQ(worn.Get("HairStyle"), "Style_Hair_02");
    EXPECT_EQ(worn.Get("Cloth"), "Style_Cloth_03");
    EXPECT_EQ(worn.Get("Headwear"), "Style_Headwear_02");
    EXPECT_EQ(worn.Get("Earrings"), "Style_Earrings_01");
}

// What is left out of a purchase is neither charged nor answered: a style owned already (which
// keeps its entry), one named a second time, an unknown one and an empty id. Of two styles of one
// slot the later is worn. The balance is the screen's to test: a purchase beyond it goes below 0.
TEST(LocalServerServiceShopTest, AStyleIsBoughtOnceAndTheLastOfASlotIsWorn) {
    struct Case {
        const char* what;
        Ids request;
        Ids bought;
        int64_t gold;
        const char* cloth;
    };
    const Case cases[] = {
        {"a style owned already", {"Style_Cloth_01", "Style_Cloth_02"}, {"Style_Cloth_02"}, 800 - 600, "Style_Cloth_02"},
        {"a style named twice", {"Style_Hair_02", "Style_Hair_02"}, {"Style_Hair_02"}, 800 - 100, "Style_Cloth_01"},
        {"two styles of one slot", {"Style_Cloth_02", "Style_Cloth_03"}, {"Style_Cloth_02", "Style_Cloth_03"},
         800 - 600, "Style_Cloth_03"},
        {"nothing that can be bought", {"", "Style_None", "Style_Cloth_01"}, {}, 800, "Style_Cloth_01"},
        {"beyond the balance", {"Style_Cloth_02", "Style_Earrings_02", "Style_Hair_02"},
         {"Style_Cloth_02", "Style_Earrings_02", "Style_Hair_02"}, 800 - 900, "Style_Cloth_02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RulesHarness rules;
        EditShop(rules);
        rules.Start();
        Bought bought(rules.Hub());

        rules->BuyCloths(Styles(c.request));

        ASSERT_EQ(bought.lists.size(), 1u);
        EXPECT_EQ(bought.lists[0], c.bought);
        EXPECT_EQ(Lines(rules.Recorder().Lines().begin(), rules.Recorder().Lines().end() - 1), kWardrobePushed);
        EXPECT_EQ(rules.Recorder().player.Gold(), c.gold);
        EXPECT_EQ(rules.Recorder().player.NpcAction().PartCloths().Get("Cloth"), c.cloth);
        const auto& owned = rules.Recorder().inventory.ClothItems();
        EXPECT_EQ(owned.Count(), 4 + c.bought.size());
        EXPECT_FALSE(owned.Get("Style_Cloth_01")->IsNew());
    }
}

// Totals beyond 32 bits are charged whole, and a balance far below zero does not wrap.
TEST(LocalServerServiceShopTest, LargeTotalsAreChargedWhole) {
    RulesHarness rules;
    rules.EditAsset("Data/Common/ShopItems.json", [](nlohmann::ordered_json& table) {
        for (nlohmann::ordered_json& row : table["ShopItems"]) row["DefaultPrice"] = 2147483647;
    });
    rules.Start();
    rules.PlayerDocument().SetGold(0);
    rules.PlayerDocument().SetDiamond(std::numeric_limits<int64_t>::min() + 5);

    rules->BuyCloths(Styles({"Style_Cloth_02", "Style_Hair_02", "Style_Headwear_02", "Style_Cloth_03"}));

    EXPECT_EQ(rules.Recorder().player.Gold(), -3 * int64_t{2147483647});
    EXPECT_EQ(rules.Recorder().player.Diamond(), std::numeric_limits<int64_t>::min());
}

// Owned styles are put on, the later of one slot winning; others are ignored, and the wardrobe is
// saved and pushed whatever was asked.
TEST(LocalServerServiceShopTest, ChangingClothesWearsOnlyOwnedStyles) {
    RulesHarness rules;
    rules.Start();
    rules->BuyCloths(Styles({"Style_Cloth_02", "Style_Cloth_03"}));
    rules.PlayerDocument().NpcAction().PartCloths().Set("Cloth", "Style_Cloth_01");
    rules->SyncPlayer();
    rules.Recorder().Clear();

    rules->ChangeCloths(Styles({"Style_Hair_03", "", "Style_Cloth_03", "Style_Cloth_02"}));
    EXPECT_EQ(rules.Recorder().Lines(), kWardrobePushed);
    EXPECT_EQ(rules.Recorder().player.NpcAction().PartCloths().Get("Cloth"), "Style_Cloth_02");
    EXPECT_EQ(rules.Recorder().player.NpcAction().PartCloths().Get("HairStyle"), "Style_Hair_01");

    rules.Recorder().Clear();
    rules->ChangeCloths(Styles({"Style_Hair_03"}));
    rules->ChangeCloths(nullptr);
    EXPECT_EQ(rules.Recorder().Lines(), (Lines{kWardrobePushed[0], kWardrobePushed[1], kWardrobePushed[0],
                                               kWardrobePushed[1]}));
    EXPECT_TRUE(rules.Recorder().LastPushCarriedNothing());
}

// Items have no purchase rule here: nothing changes and nothing answers.
TEST(LocalServerServiceShopTest, BuyingAnItemDoesNothing) {
    RulesHarness rules;
    rules.Start();

    rules->BuyItem(ItemType::Character, "Character_01", true);

    EXPECT_TRUE(rules.Recorder().Lines().empty());
    rules->GetPlayerData();
    EXPECT_TRUE(rules.Recorder().LastPushCarriedNothing());
}

}  // namespace
