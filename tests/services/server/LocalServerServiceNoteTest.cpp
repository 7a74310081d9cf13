#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/RulesHarness.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using rulestest::Lines;
using rulestest::RulesHarness;
using namespace Vantor::Quillan;

constexpr const char* kDay = "2024年3月5日";
constexpr const char* kSaved = "ReplySaveCurrentNode(result=Success)";
constexpr const char* kRegistered = "ReplyRegister()";
constexpr const char* kTimeReset = "ReplyResetLeadActiveTime(result=Success)";

// The client copy's day.
const NoteMessage* ClientDay(RulesHarness& rules, const std::string& key) {
    const auto* day = rules.Recorder().state.Notes().Find(key);
    return day ? day->get() : nullptr;
}

// The client copy's player lines of the day, index and text, in order.
std::vector<std::pair<int32_t, std::string>> PlayerLines(RulesHarness& rules, const std::string& key) {
    std::vector<std::pair<int32_t, std::string>> lines;
    if (const NoteMessage* day = ClientDay(rules, key)) {
        for (const auto& [index, line] : day->NoteDic()) lines.emplace_back(index, line->Content().value_or(""));
    }
    return lines;
}

std::shared_ptr<SectionMessage> Unlocked(DateTime when) {
    auto section = std::make_shared<SectionMessage>();
    section->SetUnlockDateTime(when);
    return section;
}

TEST(LocalServerServiceNoteTest, DayKeysHaveNoLeadingZeros) {
    EXPECT_EQ(LocalServerService::NoteDayKey(DateTime(2024, 3, 10, 23, 59, 59)), "2024年3月10日");
    EXPECT_EQ(LocalServerService::NoteDayKey(DateTime(2025, 12, 1)), "2025年12月1日");
}

// A section unlocked on 9 March gives its companions' lines to the diary of 10 March, at the
// first daily reset of that day, and the client copy holds them.
TEST(LocalServerServiceNoteTest, CompanionLinesAppearOnTheDayAfterTheUnlock) {
    RulesHarness rules(DateTime(2024, 3, 9, 21, 0, 0));
    rules.Start();
    rules->UnlockNewSection();
    rules->UnlockNewSection();  // 第一章_初见成谜: two lines
    ASSERT_EQ(rules.InventoryDocument().SectionItems().Count(), 2u);
    rules->RefreshNPCNote();
    EXPECT_EQ(rules.StateDocument().Notes().Count(), 0u);

    rules.Advance(TimeSpan::FromHours(3) + TimeSpan::FromMinutes(1));

    const NoteMessage* day = ClientDay(rules, "2024年3月10日");
    ASSERT_NE(day, nullptr);
    ASSERT_EQ(day->NoteNPCDic().Count(), 3u);
    const NoteItem& lead = *day->NoteNPCDic().Get(1);
    EXPECT_EQ(lead.Content(), "今日醒来，见到一个陌生人。不讨厌。");
    EXPECT_EQ(lead.Owener(), "Lead");
    EXPECT_FALSE(lead.IsDelete());
    EXPECT_EQ(day->NoteNPCDic().Get(0)->Owener(), "Pet");
    EXPECT_EQ(day->NoteNPCDic().Get(2)->Owener(), "Pet");
    EXPECT_EQ(day->NoteDic().Count(), 0u);
}

// A day the client already holds travels only when its flag moves: a refresh that adds to its
// lines or rewrites them counts the flag on, one that changes nothing leaves it.
TEST(LocalServerServiceNoteTest, ARefreshThatChangesADayCountsItsFlag) {
    RulesHarness rules(DateTime(2024, 3, 10, 9, 0, 0));
    rules.Start();
    rules.InventoryDocument().SectionItems().Add("第一章_初见成谜", Unlocked(DateTime(2024, 3, 9, 12, 0, 0)));
    rules->SaveNote("2024年3月10日", "我的一行");
    rules->RefreshNPCNote();
    const NoteMessage* day = ClientDay(rules, "2024年3月10日");
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->UpdateFlag(), 1);
    ASSERT_EQ(day->NoteNPCDic().Count(), 2u);

    // Companion lines changed or lost in the document: the refresh writes them back.
    NoteMessage& stored = *rules.StateDocument().Notes().Get("2024年3月10日");
    stored.NoteNPCDic().Get(1)->SetContent(std::string("别的话"));
    stored.NoteNPCDic().Get(1)->SetIsDelete(true);
    stored.NoteNPCDic().Remove(2);
    rules->RefreshNPCNote();
    EXPECT_EQ(stored.UpdateFlag(), 2);
    EXPECT_EQ(day->UpdateFlag(), 2);
    EXPECT_EQ(stored.NoteNPCDic().Get(1)->Content(), "今日醒来，见到一个陌生人。不讨厌。");
    EXPECT_FALSE(stored.NoteNPCDic().Get(1)->IsDelete());
    EXPECT_EQ(day->NoteNPCDic().Get(2)->Content(), "主人今天说了好多话，阿绒很高兴。");
    EXPECT_EQ(day->NoteDic().Get(0)->Content(), "我的一行");

    rules.Recorder().Clear();
    rules->RefreshNPCNote();
    EXPECT_EQ(rules.StateDocument().Notes().Get("2024年3月10日")->UpdateFlag(), 2);
    EXPECT_EQ(rules.Recorder().Lines(), Lines{"PushStateData"});
    EXPECT_TRUE(rules.Recorder().LastPushCarriedNothing());
}

// Lines are numbered on from the highest, so a removed line's index is never given again.
TEST(LocalServerServiceNoteTest, PlayerLinesAreWrittenEditedDeletedAndRestored) {
    RulesHarness rules;
    rules.Start();
    for (const char* text : {"一", "二", "三"}) {
        rules.Recorder().Clear();
        rules->SaveNote(kDay, text);
        EXPECT_EQ(rules.Recorder().Lines(), (Lines{"PushStateData", kSaved}));
    }
    EXPECT_EQ(ClientDay(rules, kDay)->UpdateFlag(), 2);
    EXPECT_EQ(ClientDay(rules, kDay)->NoteDic().Get(2)->Owener(), "Player");

    rules->DeleteNote(kDay, 1, true);
    EXPECT_TRUE(ClientDay(rules, kDay)->NoteDic().Get(1)->IsDelete());
    rules->DeleteNote(kDay, 1, false);
    EXPECT_FALSE(ClientDay(rules, kDay)->NoteDic().Get(1)->IsDelete());
    rules->DeleteNote(kDay, 1, true);
    rules->DeleteNote(kDay, 1, true);
    EXPECT_FALSE(ClientDay(rules, kDay)->NoteDic().ContainsKey(1));

    rules->SaveIndexEditorNote(kDay, 0, "改过的一", true);
    rules->SaveNote(kDay, "四");
    EXPECT_EQ(PlayerLines(rules, kDay), (std::vector<std::pair<int32_t, std::string>>{{0, "改过的一"}, {2, "三"}, {3, "四"}}));
    EXPECT_EQ(ClientDay(rules, kDay)->UpdateFlag(), 8);
}

TEST(LocalServerServiceNoteTest, LinesThatDoNotExistAreLeftAlone) {
    RulesHarness rules;
    rules.Start();
    rules->SaveNote(kDay, "一");
    rules.Recorder().Clear();
    rules->SaveIndexEditorNote(kDay, 5, "x", true);
    rules->SaveIndexEditorNote("2024年3月6日", 0, "x", true);
    rules->DeleteNote(kDay, 5, true);
    rules->DeleteNote("2024年3月6日", 0, true);
    EXPECT_TRUE(rules.Recorder().Lines().empty());
    EXPECT_EQ(rules.StateDocument().Notes().Get(kDay)->UpdateFlag(), 0);
}

// The flag counts up to 2147483645 and then starts at 0, whatever a save holds, in every rule
// that counts it.
TEST(LocalServerServiceNoteTest, TheUpdateFlagWrapsBeforeTheLargestNumber) {
    struct Case {
        int32_t before;
        int32_t after;
    };
    const Case cases[] = {{0, 1}, {2147483644, 2147483645}, {2147483645, 0}, {2147483647, 0}, {-3, -2}};
    for (const Case& c : cases) EXPECT_EQ(LocalServerService::NextUpdateFlag(c.before), c.after) << c.before;

    RulesHarness rules;
    rules.Start();
    rules->SaveNote(kDay, "一");
    NoteMessage& day = *rules.StateDocument().Notes().Get(kDay);
    for (const auto& request : std::vector<std::function<void()>>{
             [&] { rules->SaveNote(kDay, "二"); },
             [&] { rules->SaveIndexEditorNote(kDay, 0, "改", true); },
             [&] { rules->DeleteNote(kDay, 0, true); },
         }) {
        day.SetUpdateFlag(2147483647);
        request();
        EXPECT_EQ(day.UpdateFlag(), 0);
    }
}

// An album of the current section is reached, one of the next section is not, and every album
// of an earlier chapter is; background characters follow the same rule.
TEST(LocalServerServiceNoteTest, TheCollectionUnlocksWhatTheStoryHasReached) {
    struct Case {
        const char* section;
        std::vector<std::string> albums;
        std::vector<std::string> characters;
    };
    const Case cases[] = {
        {"", {}, {}},
        {"序章_序章", {}, {"Bg_Arong"}},
        {"第一章_初见成谜", {"初见"}, {"Bg_Arong"}},
        {"第一章_曾是水蛇", {"初见", "水蛇旧梦"}, {"Bg_Arong", "Bg_Heron", "Bg_Scholar"}},
    };
    RulesHarness rules;
    rules.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        rules.InventoryDocument().AlbumItems().Clear();
        rules.InventoryDocument().BgCharacterItems().Clear();
        rules.PlayerDocument().SetCurrentSection(std::string(c.section));
        rules->CheckAlbumUnlock();
        rules->CheckBgCharacterUnlock();
        rules->SyncInventory();
        std::vector<std::string> albums;
        for (const auto& [name, album] : rules.Recorder().inventory.AlbumItems()) {
            albums.push_back(name);
            EXPECT_TRUE(album->IsNew());
        }
        std::vector<std::string> characters;
        for (const auto& [id, character] : rules.Recorder().inventory.BgCharacterItems()) {
            characters.push_back(id);
            EXPECT_EQ(character->CharacterId(), id);
        }
        EXPECT_EQ(albums, c.albums);
        EXPECT_EQ(characters, c.characters);
    }
}

TEST(LocalServerServiceNoteTest, AnAlbumAlreadyHeldIsNotMadeNewAgain) {
    RulesHarness rules;
    rules.Start();
    rules.PlayerDocument().SetCurrentSection(std::string("第一章_初见成谜"));
    rules->CheckAlbumUnlock();
    const auto& held = rules.InventoryDocument().AlbumItems();
    ASSERT_EQ(held.Count(), 1u);
    EXPECT_EQ(held.Get("初见")->AlbumId(), "Album_01");
    held.Get("初见")->SetIsNew(false);
    rules->CheckAlbumUnlock();
    EXPECT_FALSE(held.Get("初见")->IsNew());
}

// The first profile is free; the lead's time unchanged, its timers stay as they were.
TEST(LocalServerServiceNoteTest, TheFirstProfileIsStoredWithoutTouchingTheTimers) {
    RulesHarness rules;
    rules.Start();
    rules->SavePlayerSettingInfo("沧海/沧/海", "4/3/9", "Student", DateTime(2024, 3, 5, 8, 0, 30));
    EXPECT_EQ(rules.Recorder().Lines(), (Lines{"PushPlayerData", "PushStateData", kRegistered, kTimeReset}));
    const PlayerMessage& player = rules.Recorder().player;
    EXPECT_EQ(player.Name(), "沧海");
    EXPECT_EQ(player.FirstName(), "沧");
    EXPECT_EQ(player.LastName(), "海");
    EXPECT_EQ(player.Birthday(), "4/3/9");
    EXPECT_EQ(player.Identity(), "Student");
    EXPECT_EQ(player.FirstRegisterTime(), DateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_EQ(player.NpcAction().StartActiveTime(), DateTime(2000, 1, 1, 8, 0, 0));
}

// A later change counts a view of the reset advertisement, and a new time moves the lead's day:
// it wakes at the new time, not the old one.
TEST(LocalServerServiceNoteTest, ANewLeadTimeMovesTheLeadsTimers) {
    RulesHarness rules;
    rules.Start();
    if (!rules.StateDocument().AdItemStates().ContainsKey("ResetPlayerInfo")) {
        rules.StateDocument().AdItemStates().Add("ResetPlayerInfo", std::make_shared<AdvertisementItemState>());
    }
    AdvertisementItemState& slot = *rules.StateDocument().AdItemStates().Get("ResetPlayerInfo");
    rules->SavePlayerSettingInfo("沧海/沧/海", "4/3/9", "Student", DateTime(2024, 3, 5, 8, 0, 0));
    EXPECT_EQ(slot.ViewCount(), 0);
    const DateTime registered = rules.PlayerDocument().FirstRegisterTime();
    rules.Recorder().Clear();

    rules->SavePlayerSettingInfo("小禾/小/禾", "4/5/6", "Worker", DateTime(2024, 3, 5, 9, 30, 0));
    EXPECT_EQ(rules.Recorder().Lines(),
              (Lines{"PushPlayerData", "PushStateData", kRegistered, "PushPlayerData", kTimeReset}));
    EXPECT_EQ(slot.ViewCount(), 1);
    EXPECT_EQ(rules.PlayerDocument().FirstRegisterTime(), registered);
    EXPECT_EQ(rules.Recorder().player.NpcAction().StartActiveTime(), DateTime(2024, 3, 5, 9, 30, 0));

    const std::string wakes = "ReplyChangeNPCState(npcType=Lead, npcState=\"NPCActiveState\")";
    rules.Recorder().Clear();
    rules.Advance(TimeSpan::FromHours(23) + TimeSpan::FromMinutes(29));  // 09:29 the next day
    EXPECT_TRUE(rules.Recorder().Matching(wakes).empty());
    rules.Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(rules.Recorder().Matching(wakes).size(), 1u);
}

// A name without its three parts writes nothing and leaves the settings open.
TEST(LocalServerServiceNoteTest, ANameOfTwoPartsWritesNothing) {
    RulesHarness rules;
    rules.Start();
    for (const char* name : {"沧海/沧", "沧海", ""}) {
        rules.Recorder().Clear();
        rules->SavePlayerSettingInfo(name, "4/3/9", "Student", DateTime(2024, 3, 5, 9, 30, 0));
        EXPECT_EQ(rules.Recorder().Lines(), Lines{"ReplyResetLeadActiveTime(result=Fail)"}) << name;
    }
    EXPECT_EQ(rules.PlayerDocument().Name(), "");
    EXPECT_EQ(rules.PlayerDocument().Birthday(), "");
    EXPECT_EQ(rules.PlayerDocument().FirstRegisterTime(), DateTime());
    EXPECT_EQ(rules.PlayerDocument().NpcAction().StartActiveTime(), DateTime(2000, 1, 1, 8, 0, 0));
}

}  // namespace
