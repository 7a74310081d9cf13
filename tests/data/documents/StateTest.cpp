/*
 * Drives a server-side State and a client-side StateMessage through the document helpers. Tests
 * change the server's dictionaries, Deliver carries the pending delta across and returns its size
 * in bits, and ChangeLog or NameLog, attached to the client beforehand, records what the client
 * announced. Other tests save a State as JSON, load it again and deliver the loaded one, so that
 * the wire form and the save form are checked against each other. A delivery uses up the pending
 * changes, so the order of edits and deliveries within a test matters.
 */
#include "data/documents/State.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/documents/StateMessage.h"
#include "tests/data/documents/DocumentTesting.h"

namespace {

using namespace Vantor::Quillan;
using documenttest::ChangeLog;
using documenttest::Deliver;
using documenttest::Keys;
using documenttest::Line;
using documenttest::NameLog;
using engine::DateTime;

// An idle delta still holds every dictionary: fourteen of them, each with three 16-bit counts that
// are all zero, which makes 14 * 48 = 672 bits. Size checks add their payload to this base, so
// another dictionary in State changes this number.
constexpr size_t kEmptyStateDeltaBits = 14 * 48;

std::shared_ptr<TravelMessage> Outing(const std::string& name, GoOutType type) {
    auto travel = std::make_shared<TravelMessage>();
    travel->SetName(name);
    travel->SetStartTime(DateTime(2024, 5, 1, 9, 0, 0));
    travel->SetEndTime(DateTime(2024, 5, 1, 13, 0, 0));
    travel->SetOutType(type);
    return travel;
}

// Books is the ninth dictionary on the wire and OptionChatInfos the last.
TEST(State, TheDictionariesTravelInTheirOrder) {
    // Only the ninth and the fourteenth dictionary are filled, so the zero counts read around them
    // fix both positions: 8 empty, Books, 4 empty, OptionChatInfos.
    State server;
    auto book = std::make_shared<BookMessage>();
    book->SetName("B");
    server.Books().Add("B", book);
    server.Message().OptionChatInfos().Add("Q", std::make_shared<OptionChatMessage>());
    const auto delta = server.GetMessageBuffer();
    auto raw = documenttest::Reading(*delta);
    // Reads three counts for each dictionary, so expectEmpty(8) consumes 24 zeros. The reader
    // moves forward with each call, so the expectations below have to stay in wire order.
    const auto expectEmpty = [&](int dictionaries) {
        for (int count = 0; count < 3 * dictionaries; ++count) EXPECT_EQ(raw.ReadU16(), 0);
    };
    expectEmpty(8);
    EXPECT_EQ(raw.ReadU16(), 0);
    // The second count of a dictionary covers its added entries, and each entry follows directly
    // as key, mask byte and marked fields. "B" is read twice, first as the key and then as the
    // Name that bit 0 of the mask announces.
    EXPECT_EQ(raw.ReadU16(), 1);
    EXPECT_EQ(raw.ReadString(), "B");
    EXPECT_EQ(raw.ReadU8(), 0b1);
    EXPECT_EQ(raw.ReadString(), "B");
    EXPECT_EQ(raw.ReadU16(), 0);
    expectEmpty(4);
    EXPECT_EQ(raw.ReadU16(), 0);
    EXPECT_EQ(raw.ReadU16(), 1);
    EXPECT_EQ(raw.ReadString(), "Q");
    // A record with no field set still travels as an added entry: its key and a zero mask, with no
    // field after it.
    EXPECT_EQ(raw.ReadU8(), 0);
    EXPECT_EQ(raw.ReadU16(), 0);
    // The content ends here; fewer than eight bits may remain, as padding to a whole byte.
    EXPECT_LT(raw.RemainingBits(), 8u);
}

TEST(State, ADeltaAfterTwoChangesAddsABookAndEndsAnOuting) {
    State server;
    StateMessage client;
    server.Travels().Add("Travel", Outing("Travel", GoOutType::Travel));
    // This first delivery puts the outing on the client and empties the server's pending changes.
    // The logs are attached after it, so they hear only what the second delta does.
    Deliver(server, client);
    ChangeLog travels(client.Travels());
    ChangeLog books(client.Books());

    // Fields set to their defaults are not marked: the new book carries four fields.
    auto book = std::make_shared<BookMessage>();
    book->SetName("Book_01");
    book->SetStartTime(DateTime(2024, 5, 1, 9, 0, 0));
    book->SetEndTime(DateTime(2024, 5, 1, 11, 0, 0));
    book->SetLearnState(EBookLearenState::Uncomplete);
    book->SetProficiency(0.0f);
    book->SetLearnTimes(0);
    book->SetChatIndex(0);
    book->FavorChatTitle().Add("Chat_1");
    server.Books().Add("Book_01", book);
    server.Travels().Remove("Travel");

    const size_t bits = Deliver(server, client);
    // The removed outing is its key alone; the book its mask and four fields.
    // "Travel" and "Book_01" take a length byte and their bytes.
    EXPECT_EQ(bits, kEmptyStateDeltaBits + 8 * 7 + (8 * 8 + 8 + 8 * 8 + 64 + 64 + 32));
    EXPECT_EQ(travels.entries, (std::vector<std::string>{"-Travel"}));
    EXPECT_EQ(books.entries, (std::vector<std::string>{"+Book_01"}));
    const BookMessage& received = *client.Books().Get("Book_01");
    EXPECT_EQ(received.LearnState(), EBookLearenState::Uncomplete);
    EXPECT_EQ(received.EndTime(), DateTime(2024, 5, 1, 11, 0, 0));
    // Proficiency was not in the delta, so this is the client record's own default, equal to the
    // value the server was given.
    EXPECT_EQ(received.Proficiency(), 0.0f);
    EXPECT_EQ(received.FavorChatTitle().Count(), 0u);  // never travels
    // Name, StartTime, EndTime and LearnState hold the four lowest bits; a received record has the
    // bits of the fields that arrived marked in its own mask.
    EXPECT_EQ(received.DirtyFlags(), 0b1111);

    // Proficiency compares exactly: the same float marks nothing.
    book->SetProficiency(0.5f);
    Deliver(server, client);
    book->SetProficiency(0.5f);
    // The delta is built directly here, without the client, because only its length matters: 672
    // bits means that the second, equal assignment left the book out.
    EXPECT_EQ(server.GetMessageBuffer()->LengthBits(), kEmptyStateDeltaBits);
    EXPECT_EQ(client.Books().Get("Book_01")->Proficiency(), 0.5f);
}

// The lines of a day have no way of their own onto the wire. UpdateFlag is what marks the day as
// changed, so an edit to NoteDic or NoteNPCDic reaches the client only with the next new flag
// value.
TEST(State, ADiaryDayTravelsOnlyWhenItsUpdateFlagChanges) {
    State server;
    StateMessage client;
    auto day = std::make_shared<NoteMessage>();
    day->SetUpdateFlag(1);
    day->NoteDic().Add(0, Line(0, "今天去了集市", "Player"));
    server.Notes().Add("2024年5月1日", day);
    Deliver(server, client);
    // This reference and the two logs below stay bound to the client's first copy of the day. They
    // can go on observing it only because later deltas update that object and do not replace it.
    NoteMessage& clientDay = *client.Notes().Get("2024年5月1日");
    ChangeLog playerLines(clientDay.NoteDic());
    ChangeLog companionLines(clientDay.NoteNPCDic());
    ASSERT_EQ(clientDay.NoteDic().Count(), 1u);

    // A line added without a new UpdateFlag stays on the server.
    day->NoteNPCDic().Add(0, Line(0, "我也想去", "Lead"));
    EXPECT_EQ(Deliver(server, client), kEmptyStateDeltaBits);
    EXPECT_TRUE(companionLines.entries.empty());

    // Striking a line keeps it; the second delete removes it. Each edit bumps UpdateFlag.
    day->NoteDic().Get(0)->SetIsDelete(true);
    day->SetUpdateFlag(2);
    Deliver(server, client);
    EXPECT_EQ(companionLines.entries, (std::vector<std::string>{"+0"}));
    EXPECT_TRUE(clientDay.NoteDic().Get(0)->IsDelete());

    day->NoteDic().Remove(0);
    day->SetUpdateFlag(3);
    Deliver(server, client);
    // The single entry also shows that the strike before it was applied to the existing line,
    // since a remove and add would have left entries of their own.
    EXPECT_EQ(playerLines.entries, (std::vector<std::string>{"-0"}));
    EXPECT_EQ(clientDay.UpdateFlag(), 3);
    EXPECT_EQ(&clientDay, client.Notes().Get("2024年5月1日").get());  // updated in place
}

TEST(State, RecordsChangedInPlaceTravelAsUpdatesInKeyOrder) {
    State server;
    StateMessage client;
    // The ids are inserted out of order, and 10 is among them to tell numeric order from text
    // order: as texts, "10" would come before "2", while the client hears 2, 7, 10.
    for (const int32_t id : {10, 2, 7}) {
        auto level = std::make_shared<LevelState>();
        level->SetLevelID(id);
        level->SetUnlockState(LevelUnlockState::Unlock);
        server.LevelStates().Add(id, level);
    }
    ChangeLog levels(client.LevelStates());
    Deliver(server, client);
    EXPECT_EQ(levels.entries, (std::vector<std::string>{"+2", "+7", "+10"}));

    // Listens on the client's own record for level 7. The delta must therefore write into that
    // record and announce each changed property by name.
    NameLog heard(*client.LevelStates().Get(7));
    server.LevelStates().Get(7)->SetBestStarLevel(LevelStarNumber::Three);
    server.LevelStates().Get(7)->SetBestScore(900);
    Deliver(server, client);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"BestStarLevel", "BestScore"}));
    // Still the three additions from the first delivery: a change inside a record adds nothing to
    // the log of the dictionary.
    EXPECT_EQ(levels.entries.size(), 3u);
}

TEST(State, TheSaveListsTheTutorialValuesThenThirteenDictionaries) {
    State state;
    state.SetTutorialState(3);
    // The highest bit is set, so the value 2147483649 does not fit a signed 32-bit integer. It has
    // to stay unsigned both in the JSON tree and after loading.
    state.SetTutorialFlag(0x80000001u);
    auto chapter = std::make_shared<LevelChapterState>();
    chapter->SetLevelChapterID(7);
    chapter->SetFinishLevelAmount(2);
    state.LevelChapterStates().Add(7, chapter);
    auto ad = std::make_shared<AdvertisementItemState>();
    ad->SetItemID("Ad_FastLearn");
    ad->SetItemState(AdsItemSate::CountDownComplete);
    state.AdItemStates().Add("Ad_FastLearn", ad);
    auto book = std::make_shared<BookMessage>();
    book->SetName("Book_01");
    book->FavorChatTitle().Add("Chat_1");
    state.Books().Add("Book_01", book);
    auto day = std::make_shared<NoteMessage>();
    day->NoteNPCDic().Add(4, Line(4, "晚安", "Pet"));
    state.Notes().Add("2024年5月1日", day);
    auto mission = std::make_shared<LevelMissionMessage>();
    mission->SetMissionID(12);
    mission->SetState(MissionState::Claimed);
    state.AchievementMissions().Add(12, mission);
    auto option = std::make_shared<OptionChatMessage>();
    option->SetChatGrade(EChatGrade::Special);
    state.Message().OptionChatInfos().Add("Q1", option);  // travels, but is not saved

    const std::string json = documenttest::SaveJson(state);
    const auto tree = Vantor::JsonExtension::FromJson(json);
    // Key order is part of the expectation, and empty dictionaries are listed too. The thirteen
    // names stand in wire order; OptionChatInfos, the fourteenth on the wire, is absent.
    EXPECT_EQ(Keys(tree), (std::vector<std::string>{
                              "TutorialState", "TutorialFlag", "LevelChapterStates", "LevelStates", "AvatarMissions",
                              "AdItemStates", "DailyMissions", "AchievementMissions", "PlayerLevelMissions",
                              "Clothings", "Books", "Travels", "Notes", "Gifts", "SearchChatInfos"}));
    EXPECT_EQ(tree["TutorialFlag"], 0x80000001u);
    EXPECT_EQ(Keys(tree["LevelChapterStates"]["7"]),
              (std::vector<std::string>{"LevelChapterID", "FinishLevelAmount", "UnlockLevelAmount"}));
    EXPECT_EQ(Keys(tree["AdItemStates"]["Ad_FastLearn"]),
              (std::vector<std::string>{"ItemID", "ViewCount", "ViewComboCount", "StartTime", "ItemState"}));
    // Enum values are saved by name, so renaming an enumerator changes the save format.
    EXPECT_EQ(tree["AdItemStates"]["Ad_FastLearn"]["ItemState"], "CountDownComplete");
    EXPECT_EQ(Keys(tree["Books"]["Book_01"]), (std::vector<std::string>{"Name", "StartTime", "EndTime", "LearnState",
                                                                        "Proficiency", "LearnTimes", "ChatIndex",
                                                                        "FavorChatTitle"}));
    // FavorChatTitle is the reverse of OptionChatInfos: it is saved but does not travel, so the
    // save is the only place that carries it on.
    EXPECT_EQ(tree["Books"]["Book_01"]["FavorChatTitle"], Vantor::JsonNode::array({"Chat_1"}));
    EXPECT_EQ(Keys(tree["Notes"]["2024年5月1日"]), (std::vector<std::string>{"UpdateFlag", "NoteDic", "NoteNPCDic"}));
    EXPECT_EQ(Keys(tree["Notes"]["2024年5月1日"]["NoteNPCDic"]["4"]),
              (std::vector<std::string>{"Index", "Content", "IsDelete", "Owener"}));
    EXPECT_EQ(Keys(tree["AchievementMissions"]["12"]),
              (std::vector<std::string>{"MissionID", "Level", "CurrentValue", "State"}));
    EXPECT_EQ(tree["AchievementMissions"]["12"]["State"], "Claimed");

    const auto loaded = Vantor::JsonExtension::FromJson<State>(json);
    // Comparing the whole text covers values, member order and entry order in one step.
    EXPECT_EQ(documenttest::SaveJson(*loaded), json);
    EXPECT_EQ(loaded->TutorialFlag(), 0x80000001u);
    EXPECT_EQ(loaded->Message().OptionChatInfos().Count(), 0u);
    EXPECT_EQ(loaded->Books().Get("Book_01")->FavorChatTitle(), (engine::List<std::string>{"Chat_1"}));

    // The first delta after loading carries every saved entry; integer keys arrive as integers.
    StateMessage client;
    // Nothing was changed after loading, so whatever the client receives here was marked as
    // pending by the load itself. Integer keys are JSON texts such as "7" in the save and must be
    // found again as the number 7.
    Deliver(*loaded, client);
    EXPECT_EQ(client.LevelChapterStates().Get(7)->FinishLevelAmount(), 2);
    EXPECT_EQ(client.AchievementMissions().Get(12)->State(), MissionState::Claimed);
    EXPECT_EQ(client.Notes().Get("2024年5月1日")->NoteNPCDic().Get(4)->Owener(), std::optional<std::string>("Pet"));
    EXPECT_EQ(client.AdItemStates().Get("Ad_FastLearn")->ItemState(), AdsItemSate::CountDownComplete);
}

TEST(State, MissionRecordsAreReadThroughTheirCommonInterface) {
    MissionMessage daily;
    LevelMissionMessage achievement;
    // The setters are called through the interface pointer and the values read back through the
    // concrete types, which shows that both views share the same fields and the same change
    // marking.
    for (IMissionMessage* mission : std::vector<IMissionMessage*>{&daily, &achievement}) {
        mission->SetCurrentValue(4);
        mission->SetState(MissionState::Completed);
    }
    EXPECT_EQ(daily.CurrentValue(), 4);
    EXPECT_EQ(achievement.State(), MissionState::Completed);
    // CurrentValue and State are bits 2 and 3, after MissionID and Level, which were not set.
    EXPECT_EQ(achievement.DirtyFlags(), 0b1100);
}

// Years of diary: the day keys, in the order the days were written (not the order of their
// texts), come back from the save in that order; the client receives every day, in the wire's
// order of the key texts.
TEST(State, ADiaryOfThousandsOfDaysKeepsItsOrderThroughTheSave) {
    constexpr int kDays = 5000;
    State state;
    std::vector<std::string> written;
    DateTime day(2010, 1, 1);
    for (int i = 0; i < kDays; ++i, day = day.AddDays(1)) {
        // Month and day are not padded, so text order differs from date order: the key for October
        // 2010 sorts before the one for February. That difference is what lets the checks below
        // tell the two orders apart.
        written.push_back(std::to_string(day.Year()) + "年" + std::to_string(day.Month()) + "月" +
                          std::to_string(day.Day()) + "日");
        auto note = std::make_shared<NoteMessage>();
        note->SetUpdateFlag(i);
        note->NoteDic().Add(0, Line(0, "今天", "Player"));
        state.Notes().Add(written.back(), note);
    }
    const std::string json = documenttest::SaveJson(state);
    EXPECT_EQ(Keys(Vantor::JsonExtension::FromJson(json)["Notes"]), written);

    const auto loaded = Vantor::JsonExtension::FromJson<State>(json);
    std::vector<std::string> keys;
    for (const auto& [key, note] : loaded->Notes()) keys.push_back(key);
    EXPECT_EQ(keys, written);
    // Day 0 is 1 January 2010, so index 4999 falls on 9 September 2023, the last day written.
    EXPECT_EQ(loaded->Notes().Get("2023年9月9日")->UpdateFlag(), 4999);
    EXPECT_EQ(documenttest::SaveJson(*loaded), json);

    StateMessage client;
    Deliver(*loaded, client);
    std::vector<std::string> clientKeys;
    for (const auto& [key, note] : client.Notes()) clientKeys.push_back(key);
    // Sorting destroys the written order, so it has to come after the comparisons with the save
    // and the loaded state.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(clientKeys, written);
}

TEST(State, ANullDictionaryInASaveLeavesAnEmptyOne) {
    // The two raw literals join into one JSON text. It has null for two top-level dictionaries and
    // for one nested in a diary day, while other members are left out altogether.
    const auto server = Vantor::JsonExtension::FromJson<State>(
        R"({"TutorialState":1,"LevelStates":null,"Books":null,"Gifts":{"Gift_01":{"Id":"Gift_01","IsNew":true}},)"
        R"("Notes":{"2024年5月1日":{"UpdateFlag":1,"NoteDic":null}}})");
    EXPECT_EQ(server->Books().Count(), 0u);
    EXPECT_EQ(server->Notes().Get("2024年5月1日")->NoteDic().Count(), 0u);
    StateMessage client;
    // Building a delta walks through every dictionary, so this also shows that the ones given as
    // null can be used and do not hold back their filled neighbours.
    Deliver(*server, client);
    EXPECT_TRUE(client.Gifts().Get("Gift_01")->IsNew());
    EXPECT_EQ(client.Notes().Get("2024年5月1日")->UpdateFlag(), 1);
}

}  // namespace
