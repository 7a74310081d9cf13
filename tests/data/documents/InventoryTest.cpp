#include "data/documents/Inventory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/documents/InventoryMessage.h"
#include "tests/data/documents/DocumentTesting.h"

namespace {

using namespace Vantor::Quillan;
using documenttest::ChangeLog;
using documenttest::Deliver;
using documenttest::Keys;
using documenttest::NameLog;

// Seven empty record-dictionary deltas (three 16-bit counts each), two 8-bit target masks.
constexpr size_t kEmptyInventoryDeltaBits = 7 * 48 + 2 * 8;

std::shared_ptr<StyleMessage> Style(PartType part, const std::string& id, bool isNew) {
    auto style = std::make_shared<StyleMessage>();
    style->SetPartType(part);
    style->SetItemId(id);
    style->SetIsNew(isNew);
    return style;
}

std::shared_ptr<SectionMessage> Section(const std::string& title, int32_t index) {
    auto section = std::make_shared<SectionMessage>();
    section->SetSectionTitle("第一章");
    section->SetIndex(index);
    section->SetTitle(title);
    section->SetIsNew(true);
    return section;
}

TEST(Inventory, ADeltaAfterTwoChangesAddsOneStyleAndUpdatesAnother) {
    Inventory server;
    InventoryMessage client;
    server.ClothItems().Add("Style_Cloth_01", Style(PartType::Cloth, "Style_Cloth_01", true));
    Deliver(server, client);
    ChangeLog clothes(client.ClothItems());
    NameLog owned(*client.ClothItems().Get("Style_Cloth_01"));

    server.ClothItems().Find("Style_Cloth_01")->get()->SetIsNew(false);
    server.ClothItems().Add("Style_Hair_02", Style(PartType::HairStyle, "Style_Hair_02", true));
    Deliver(server, client);
    EXPECT_EQ(clothes.entries, (std::vector<std::string>{"+Style_Hair_02"}));
    EXPECT_EQ(owned.names, (std::vector<std::string>{"IsNew"}));  // updated in place, only the changed field
    EXPECT_FALSE(client.ClothItems().Get("Style_Cloth_01")->IsNew());
    EXPECT_EQ(client.ClothItems().Get("Style_Hair_02")->PartType(), PartType::HairStyle);

    // Setting IsNew to the value it holds sends nothing for that style.
    server.ClothItems().Find("Style_Hair_02")->get()->SetIsNew(true);
    EXPECT_EQ(server.GetMessageBuffer()->LengthBits(), kEmptyInventoryDeltaBits);
}

TEST(Inventory, RemovalsAdditionsAndReplacementsReachTheObserversInOrder) {
    Inventory server;
    InventoryMessage client;
    ChangeLog sections(client.SectionItems());
    server.SectionItems().Add("S2", Section("S2", 2));
    server.SectionItems().Add("S1", Section("S1", 1));
    server.SectionItems().Add("S3", Section("S3", 3));
    Deliver(server, client);
    EXPECT_EQ(sections.entries, (std::vector<std::string>{"+S1", "+S2", "+S3"}));

    sections.entries.clear();
    server.SectionItems().Remove("S1");
    server.SectionItems().Set("S3", Section("S3", 3));  // another object under the same key
    server.SectionItems().Add("S0", Section("S0", 0));
    Deliver(server, client);
    EXPECT_EQ(sections.entries, (std::vector<std::string>{"-S1", "-S3", "+S0", "+S3"}));
    EXPECT_EQ(client.SectionItems().Count(), 3u);
    EXPECT_EQ(client.SectionItems().Get("S3")->Index(), 3);
}

// The client keeps its own dictionary object; a replaced one reaches it as the difference.
TEST(Inventory, AReplacedDictionaryTravelsAsTheDifferenceFromTheClientsCopy) {
    Inventory server;
    InventoryMessage client;
    const auto kept = Style(PartType::Cloth, "Style_Cloth_01", true);
    server.ClothItems().Add("Style_Cloth_01", kept);
    server.ClothItems().Add("Style_Hair_01", Style(PartType::HairStyle, "Style_Hair_01", true));
    Deliver(server, client);
    ChangeLog clothes(client.ClothItems());

    engine::Dictionary<std::string, std::shared_ptr<StyleMessage>> replacement;
    replacement.Add("Style_Head_01", Style(PartType::Head, "Style_Head_01", true));
    replacement.Add("Style_Cloth_01", kept);  // the same record: nothing to send for it
    server.SetClothItems(replacement);
    Deliver(server, client);
    EXPECT_EQ(clothes.entries, (std::vector<std::string>{"-Style_Hair_01", "+Style_Head_01"}));
    EXPECT_EQ(client.ClothItems().Count(), 2u);
    EXPECT_EQ(client.ClothItems().Get("Style_Head_01")->PartType(), PartType::Head);
    EXPECT_EQ(server.GetMessageBuffer()->LengthBits(), kEmptyInventoryDeltaBits);
}

TEST(Inventory, TheTargetRecordsTravelLast) {
    Inventory server;
    server.DailyRewardTargetItem().SetItemAmount(5);
    server.GachaboxTargetRewardItem().SetItemType(ItemType::Diamond);
    const auto delta = server.GetMessageBuffer();
    auto raw = documenttest::Reading(*delta);
    for (int count = 0; count < 7 * 3; ++count) EXPECT_EQ(raw.ReadU16(), 0);
    EXPECT_EQ(raw.ReadU8(), 0b001);
    EXPECT_EQ(raw.ReadI32(), static_cast<int32_t>(ItemType::Diamond));
    EXPECT_EQ(raw.ReadU8(), 0b100);
    EXPECT_EQ(raw.ReadI32(), 5);
    EXPECT_LT(raw.RemainingBits(), 8u);
}

TEST(Inventory, TheSaveListsTheTargetRecordsBetweenSectionsAndClothes) {
    Inventory inventory;
    auto album = std::make_shared<AlbumMessage>();
    album->SetAlbumId("Album_01");
    album->SetIsNew(true);
    inventory.AlbumItems().Add("春日", album);
    inventory.ClothItems().Add("Style_Cloth_01", Style(PartType::Cloth, "Style_Cloth_01", false));
    inventory.SectionItems().Add("S1", Section("S1", 1));
    auto character = std::make_shared<CharacterItem>();
    character->SetItemID("Char_01");
    inventory.CharacterItems().Add("Char_01", character);
    auto background = std::make_shared<BgCharacterMessage>();
    background->SetCharacterId("Bg_01");
    inventory.BgCharacterItems().Add("Bg_01", background);
    inventory.GachaboxTargetRewardItem().SetItemType(ItemType::album);

    const std::string json = documenttest::SaveJson(inventory);
    const auto tree = Vantor::JsonExtension::FromJson(json);
    EXPECT_EQ(Keys(tree), (std::vector<std::string>{"CharacterItems", "TailItems", "RoadItems", "SectionItems",
                                                    "GachaboxTargetRewardItem", "DailyRewardTargetItem", "ClothItems",
                                                    "AlbumItems", "BgCharacterItems"}));
    EXPECT_EQ(Keys(tree["CharacterItems"]["Char_01"]), (std::vector<std::string>{"ItemID", "IsNewFlag"}));
    EXPECT_EQ(Keys(tree["SectionItems"]["S1"]),
              (std::vector<std::string>{"SectionTitle", "Index", "Title", "UnlockDateTime", "IsNew"}));
    EXPECT_EQ(Keys(tree["ClothItems"]["Style_Cloth_01"]), (std::vector<std::string>{"PartType", "ItemId", "IsNew"}));
    EXPECT_EQ(Keys(tree["AlbumItems"]["春日"]), (std::vector<std::string>{"AlbumId", "IsNew"}));
    EXPECT_EQ(Keys(tree["BgCharacterItems"]["Bg_01"]), (std::vector<std::string>{"CharacterId", "IsNew"}));
    EXPECT_EQ(Keys(tree["DailyRewardTargetItem"]), (std::vector<std::string>{"ItemType", "ItemID", "ItemAmount"}));
    EXPECT_EQ(tree["ClothItems"]["Style_Cloth_01"]["PartType"], "Cloth");
    EXPECT_EQ(tree["GachaboxTargetRewardItem"]["ItemType"], "album");

    const auto loaded = Vantor::JsonExtension::FromJson<Inventory>(json);
    EXPECT_EQ(documenttest::SaveJson(*loaded), json);

    // Every loaded record is new to the shadow copies: the first delta carries the whole inventory.
    InventoryMessage client;
    Deliver(*loaded, client);
    EXPECT_EQ(documenttest::SaveJson(client), json);
    EXPECT_EQ(client.AlbumItems().Get("春日")->AlbumId(), std::optional<std::string>("Album_01"));
}

TEST(Inventory, ANullPartInASaveLeavesAnEmptyOne) {
    const auto server = Vantor::JsonExtension::FromJson<Inventory>(
        R"({"CharacterItems":null,"SectionItems":{"S1":{"Title":"S1"}},"GachaboxTargetRewardItem":null,)"
        R"("ClothItems":null,"DailyRewardTargetItem":{"ItemAmount":2}})");
    EXPECT_EQ(server->CharacterItems().Count(), 0u);
    EXPECT_EQ(server->ClothItems().Count(), 0u);
    InventoryMessage client;
    Deliver(*server, client);
    EXPECT_EQ(client.SectionItems().Get("S1")->Title(), std::optional<std::string>("S1"));
    EXPECT_EQ(client.DailyRewardTargetItem().ItemAmount(), 2);
}

}  // namespace
