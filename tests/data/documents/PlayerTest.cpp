#include "data/documents/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/documents/DocumentTesting.h"

namespace {

using namespace Vantor::Quillan;
using documenttest::ChangeLog;
using documenttest::Deliver;
using documenttest::Keys;
using documenttest::NameLog;
using engine::DateTime;

// 32-bit mask; two companions of a 16-bit mask and two empty plain-dictionary deltas each; three
// small records of an 8-bit mask.
constexpr size_t kEmptyPlayerDeltaBits = 32 + 2 * (16 + 2 * 32) + 3 * 8;

TEST(Player, ADeltaCarriesTheChangedFieldsInBitOrderAndTheClientHearsEach) {
    Player server;
    PlayerMessage client;
    Deliver(server, client);
    NameLog heard(client);

    server.SetCurrentNode(1003);       // bit 14
    server.SetGold(5'000'000'000);     // bit 3, beyond 32 bits
    const auto delta = server.GetMessageBuffer();
    EXPECT_EQ(delta->LengthBits(), kEmptyPlayerDeltaBits + 64 + 32);
    auto raw = documenttest::Reading(*delta);
    EXPECT_EQ(raw.ReadI32(), 16392);
    EXPECT_EQ(raw.ReadI64(), 5'000'000'000);
    EXPECT_EQ(raw.ReadI32(), 1003);

    auto bytes = documenttest::Reading(*delta);
    client.Deserialize(bytes);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"Gold", "CurrentNode"}));
    EXPECT_EQ(client.Gold(), 5'000'000'000);
    EXPECT_EQ(client.CurrentNode(), 1003);
    EXPECT_EQ(server.Message().DirtyFlags(), 0);
    EXPECT_EQ(server.GetMessageBuffer()->LengthBits(), kEmptyPlayerDeltaBits);

    // A marked null text travels as the empty text.
    server.SetUserID(std::string());
    Deliver(server, client);
    EXPECT_EQ(client.UserID(), std::optional<std::string>(""));
}

TEST(Player, TheDocumentIgnoresEqualValuesWhileTheRecordAlwaysNotifies) {
    Player player;
    NameLog heard(player.Message());
    player.SetGold(0);
    player.SetIsBusying(ActiveState::None);
    player.SetLastSignTime(DateTime(0, engine::DateTimeKind::Local));  // the same ticks, another kind
    EXPECT_TRUE(heard.names.empty());
    EXPECT_EQ(player.Message().DirtyFlags(), 0);

    player.Message().SetGold(0);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"Gold"}));
    EXPECT_EQ(player.Message().DirtyFlags(), 0);

    player.SetSignDays(2);
    player.SetIsBusying(ActiveState::Learning);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"Gold", "SignDays", "IsBusying"}));
    EXPECT_EQ(player.Message().DirtyFlags(), (1 << 7) | (1 << 8));
    EXPECT_EQ(player.DirtyFlags(), (1 << 7) | (1 << 8));

    // A nested record is replaced only by another object.
    NPCActionMessage* lead = &player.NpcAction();
    auto pet = std::make_shared<NPCActionMessage>();
    player.SetPetAction(pet);
    EXPECT_EQ(&player.PetAction(), pet.get());
    EXPECT_EQ(&player.NpcAction(), lead);
    EXPECT_THROW(player.SetNpcAction(nullptr), engine::ArgumentNullError);
}

TEST(Player, CompanionDictionariesReachTheClientCopysObserversInOrder) {
    Player server;
    PlayerMessage client;
    ChangeLog outfit(client.NpcAction().PartCloths());
    ChangeLog stories(client.NpcAction().StoryIndexDic());

    server.NpcAction().PartCloths().Add("HairStyle", "Style_Hair_01");
    server.NpcAction().PartCloths().Add("Cloth", "Style_Cloth_01");
    server.NpcAction().StoryIndexDic().Add("Travel", -1);
    Deliver(server, client);
    // Entries travel in ascending key order.
    EXPECT_EQ(outfit.entries, (std::vector<std::string>{"+Cloth", "+HairStyle"}));
    EXPECT_EQ(client.NpcAction().StoryIndexDic().Get("Travel"), -1);

    // A changed value is a removal and an addition; removals come first.
    outfit.entries.clear();
    server.NpcAction().PartCloths().Set("Cloth", "Style_Cloth_02");
    server.NpcAction().PartCloths().Remove("HairStyle");
    server.NpcAction().StoryIndexDic().Set("Travel", 0);
    Deliver(server, client);
    EXPECT_EQ(outfit.entries, (std::vector<std::string>{"-Cloth", "-HairStyle", "+Cloth"}));
    EXPECT_EQ(stories.entries, (std::vector<std::string>{"+Travel", "-Travel", "+Travel"}));
    EXPECT_EQ(client.NpcAction().PartCloths().Get("Cloth"), "Style_Cloth_02");
    EXPECT_FALSE(client.NpcAction().PartCloths().ContainsKey("HairStyle"));
    EXPECT_EQ(client.NpcAction().StoryIndexDic().Get("Travel"), 0);
    EXPECT_EQ(client.PetAction().PartCloths().Count(), 0u);
}

// On the wire a companion sends StoryIndexDic before PartCloths (the save lists them the other
// way round).
TEST(Player, ACompanionSendsItsStoryIndexesBeforeItsOutfit) {
    Player server;
    server.NpcAction().PartCloths().Add("Cloth", "Style_Cloth_01");
    server.NpcAction().StoryIndexDic().Add("Travel", -1);
    const auto delta = server.GetMessageBuffer();
    auto raw = documenttest::Reading(*delta);
    EXPECT_EQ(raw.ReadI32(), 0);
    EXPECT_EQ(raw.ReadI16(), 0);
    EXPECT_EQ(raw.ReadU16(), 0);
    EXPECT_EQ(raw.ReadU16(), 1);
    EXPECT_EQ(raw.ReadString(), "Travel");
    EXPECT_EQ(raw.ReadI32(), -1);
    EXPECT_EQ(raw.ReadU16(), 0);
    EXPECT_EQ(raw.ReadU16(), 1);
    EXPECT_EQ(raw.ReadString(), "Cloth");
    EXPECT_EQ(raw.ReadString(), "Style_Cloth_01");
}

TEST(Player, TheSaveListsLastLoginTheFieldsInBitOrderAndTheNestedRecords) {
    Player player;
    player.SetLastLogin(DateTime(2024, 5, 1, 9, 30, 0));
    player.SetUserID("u1");
    player.SetGold(5'000'000'000);
    player.SetIsBusying(ActiveState::GoOutting);
    player.SetBgInfoIndex(-1);
    player.NpcAction().SetActionState(NPCActionState::Sleeping);
    player.NpcAction().SetTypeStory(GoOutType::Work);
    player.NpcAction().PartCloths().Add("Cloth", "Style_Cloth_01");
    player.NpcAction().StoryIndexDic().Add("Work", 2);
    player.WelfareInfo().SetDailyRestTimes(99);

    const std::string json = documenttest::SaveJson(player);
    const auto tree = Vantor::JsonExtension::FromJson(json);
    EXPECT_EQ(Keys(tree), (std::vector<std::string>{
                              "LastLogin", "UserID", "Username", "UserIcon", "Gold", "Diamond",
                              "TriggerTutorialState", "LastSignTime", "SignDays", "IsBusying", "Favority", "Memory",
                              "Lingshi", "Name", "Birthday", "CurrentNode", "NextNode", "FirstName", "LastName",
                              "Identity", "Weather", "CurrentSection", "LastLeaveTime", "LastUnlockSection",
                              "BgInfoIndex", "FirstRegisterTime", "NpcAction", "PetAction", "WelfareInfo",
                              "UnlockGameModel", "TouchPetChatInfo"}));
    const std::vector<std::string> companionKeys{
        "ActionState", "IsGreetChat", "IsWeatherChat", "IsCongratulateChat", "StartActiveTime", "NextTimeCanChat",
        "CurFavoraty", "FavoratyCap", "CurMemory", "MemoryCap", "TypeStory", "PartCloths", "StoryIndexDic"};
    EXPECT_EQ(Keys(tree["NpcAction"]), companionKeys);
    EXPECT_EQ(Keys(tree["PetAction"]), companionKeys);
    EXPECT_EQ(Keys(tree["WelfareInfo"]), (std::vector<std::string>{"DrawTimes", "DailyRestTimes", "LastDrawTime"}));
    EXPECT_EQ(Keys(tree["UnlockGameModel"]),
              (std::vector<std::string>{"UnlockedPlay", "UnlockedWork", "UnlockedTravel", "UnlockedLearn"}));
    EXPECT_EQ(Keys(tree["TouchPetChatInfo"]), (std::vector<std::string>{"SectionID", "Index", "LoopCount"}));
    EXPECT_EQ(tree["LastLogin"], "2024-05-01T09:30:00");
    EXPECT_EQ(tree["Gold"], 5'000'000'000);
    EXPECT_EQ(tree["IsBusying"], "GoOutting");
    EXPECT_TRUE(tree["Username"].is_null());
    EXPECT_EQ(tree["NpcAction"]["ActionState"], "Sleeping");
    EXPECT_EQ(tree["NpcAction"]["StoryIndexDic"]["Work"], 2);

    const auto loaded = Vantor::JsonExtension::FromJson<Player>(json);
    EXPECT_EQ(documenttest::SaveJson(*loaded), json);
    EXPECT_EQ(loaded->LastLogin(), DateTime(2024, 5, 1, 9, 30, 0));
}

TEST(Player, TheFirstDeltaAfterLoadingCarriesEveryLoadedValue) {
    const auto server = Vantor::JsonExtension::FromJson<Player>(
        R"({"LastLogin":"2024-05-01T09:30:00","UserID":"u1","Gold":800,"IsBusying":"Learning","CurrentSection":"S1",)"
        R"("NpcAction":{"StartActiveTime":"2000-01-01T08:00:00","PartCloths":{"Cloth":"Style_Cloth_01"}},)"
        R"("WelfareInfo":{"DailyRestTimes":99},"TouchPetChatInfo":{"SectionID":"C1"}})");
    EXPECT_EQ(server->Diamond(), 0);  // a missing key keeps the default
    EXPECT_EQ(server->Name(), std::nullopt);

    PlayerMessage client;
    NameLog heard(client);
    NameLog leadHeard(client.NpcAction());
    Deliver(*server, client);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"UserID", "Gold", "IsBusying", "CurrentSection"}));
    EXPECT_EQ(leadHeard.names, (std::vector<std::string>{"StartActiveTime"}));
    EXPECT_EQ(client.Gold(), 800);
    EXPECT_EQ(client.IsBusying(), ActiveState::Learning);
    EXPECT_EQ(client.NpcAction().StartActiveTime(), DateTime(2000, 1, 1, 8, 0, 0));
    EXPECT_EQ(client.NpcAction().PartCloths().Get("Cloth"), "Style_Cloth_01");
    EXPECT_EQ(client.WelfareInfo().DailyRestTimes(), 99);
    EXPECT_EQ(client.TouchPetChatInfo().SectionID(), std::optional<std::string>("C1"));
}

// A save that holds null for a nested record keeps a record there, so every later delta still
// writes all five.
TEST(Player, ANullNestedRecordInASaveLeavesAnEmptyRecord) {
    const auto server = Vantor::JsonExtension::FromJson<Player>(
        R"({"Gold":5,"NpcAction":null,"PetAction":{"CurFavoraty":3},"WelfareInfo":null,"UnlockGameModel":null,)"
        R"("TouchPetChatInfo":null})");
    EXPECT_EQ(server->NpcAction().PartCloths().Count(), 0u);
    EXPECT_EQ(server->WelfareInfo().DailyRestTimes(), 0);
    PlayerMessage client;
    EXPECT_EQ(Deliver(*server, client), kEmptyPlayerDeltaBits + 64 + 32);
    EXPECT_EQ(client.Gold(), 5);
    EXPECT_EQ(client.PetAction().CurFavoraty(), 3);
}

}  // namespace
