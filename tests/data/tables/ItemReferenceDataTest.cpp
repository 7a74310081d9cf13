/*
 * Checks small value types used by the tables: a reference to an item by type and id, a reward
 * that adds an amount, and a range of integers. References count as equal by value and serve as
 * keys in a hash set, so equality and hash are tested together. Other cases read the types from
 * JSON and check the numbers derived from them.
 */
#include "data/tables/ItemReferenceData.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "data/tables/Range.h"
#include "data/tables/Reward.h"
#include "data/tables/economy/ShopItemData.h"
#include "framework/json/JsonExtension.h"

namespace Vantor::Quillan {
namespace {

TEST(ItemReferenceData, EqualByTypeAndExactIdText) {
    const ItemReferenceData coat(ItemType::Clothing, "Coat");
    struct Case {
        ItemReferenceData other;
        bool equal;
    };
    const Case cases[] = {
        {ItemReferenceData(ItemType::Clothing, "Coat"), true},
        {ItemReferenceData(ItemType::Clothing, "coat"), false},
        {ItemReferenceData(ItemType::Gift, "Coat"), false},
        {ItemReferenceData(ItemType::Clothing, std::nullopt), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coat.Equals(&c.other), c.equal) << c.other.ToString();
        EXPECT_EQ(coat == c.other, c.equal) << c.other.ToString();
        if (c.equal) {
            // Equal references must have equal hashes or a hash set would miss them. Nothing is
            // asked of unequal ones, since they may collide.
            EXPECT_EQ(coat.GetHashCode(), c.other.GetHashCode());
        }
    }
    // The cast names the overload, because a bare null pointer would fit both the typed Equals and
    // the one taking a general object.
    EXPECT_FALSE(coat.Equals(static_cast<const ItemReferenceData*>(nullptr)));
    EXPECT_TRUE(ItemReferenceData::Equals(nullptr, nullptr));
    EXPECT_FALSE(ItemReferenceData::Equals(&coat, nullptr));
    // The reward holds the same type and id as coat, so only its being another class can make the
    // comparison false.
    const Reward notAReference(ItemType::Clothing, "Coat", 1);
    EXPECT_FALSE(coat.Equals(static_cast<const engine::Object*>(&notAReference)));

    const std::unordered_set<ItemReferenceData> owned{coat};
    // The key is built afresh, so finding it depends on value and not on being the same object.
    EXPECT_TRUE(owned.contains(ItemReferenceData(ItemType::Clothing, "Coat")));
    EXPECT_EQ(coat.ToString(), "[ItemReferenceData: ItemType=Clothing, ItemID=Coat]");
}

TEST(ItemReferenceData, ReadFromJsonWithItsTwoKeys) {
    const auto shop = JsonExtension::FromJson<ShopItemData>(
        R"({"Category": "Clothing", "Currency": "Gold", "DefaultPrice": 12.9, "ItemRef": {"ItemType": "album", "ItemID": "A1"}})");
    ASSERT_TRUE(shop->ItemRef());
    EXPECT_EQ(*shop->ItemRef(), ItemReferenceData(ItemType::album, "A1"));
    EXPECT_EQ(shop->IntPrice(), 12) << "the fraction is dropped";
    EXPECT_EQ(JsonExtension::FromJson<ShopItemData>(R"({"DefaultPrice": -3.7})")->IntPrice(), -3) << "toward zero";
    EXPECT_EQ(JsonExtension::FromJson<ShopItemData>("{}")->ItemRef(), nullptr);
}

TEST(Reward, CarriesAnItemAndAnAmount) {
    const Reward fromReference(ItemReferenceData(ItemType::Gift, "Shell"), 3);
    EXPECT_EQ(fromReference.ItemType(), ItemType::Gift);
    EXPECT_EQ(fromReference.ItemID(), "Shell");
    EXPECT_EQ(fromReference.Amount(), 3);
    EXPECT_EQ(fromReference.GetItemRef(), ItemReferenceData(ItemType::Gift, "Shell"));

    const auto read = JsonExtension::FromJson<Reward>(R"({"ItemType": "Currency", "ItemID": "Gold", "Amount": 100})");
    EXPECT_EQ(read->GetItemRef(), ItemReferenceData(ItemType::Currency, "Gold"));
    EXPECT_EQ(read->Amount(), 100);
}

// The count is the distance between the bounds plus one, as both ends belong to the range: 10 and
// 3 give 7 + 1 = 8, and equal bounds give 1. The widest range holds 4294967296 integers, which is
// one more than 32 bits can express, so the result is 0.
TEST(Range, CountsTheIntegersWhicheverBoundIsLarger) {
    struct Case {
        const char* json;
        int32_t amount;
    };
    const Case cases[] = {
        {R"({"MinValue": 1, "MaxValue": 3})", 3},
        {R"({"MinValue": 10, "MaxValue": 3})", 8},
        {R"({"MinValue": 4, "MaxValue": 4})", 1},
        {R"({"MinValue": -2147483648, "MaxValue": 2147483647})", 0},  // wraps, as a 32-bit count must
    };
    for (const Case& c : cases) EXPECT_EQ(JsonExtension::FromJson<Range>(c.json)->Amount(), c.amount) << c.json;
}

}  // namespace
}  // namespace Vantor::Quillan
