#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/time/TimeUtility.h"
#include "tests/support/RulesHarness.h"

namespace {

using engine::TimeSpan;
using rulestest::Lines;
using rulestest::RulesHarness;
using namespace Vantor::Quillan;

constexpr const char* kPush = "PushPlayerData";
constexpr const char* kSaved = "ReplySaveCurrentNode(result=Success)";
constexpr const char* kFavorChanged = "ReplyUpdateCurrencyNum(currencyType=Favor)";

std::string StartChat(const char* npc, bool autoSkip) {
    return std::string("ReplyStartChat(npcType=") + npc + ", autoSkip=" + (autoSkip ? "True" : "False") + ")";
}

// The answers of a chat that starts: the player pushed, the chat box opened, its first node saved.
Lines Started(const char* npc = "Lead", bool autoSkip = false) { return {kPush, StartChat(npc, autoSkip), kPush, kSaved}; }

// The same after the chat's favour, which answers before the chat box opens.
Lines StartedWithFavour() { return {kPush, kFavorChanged, kPush, StartChat("Lead", false), kPush, kSaved}; }

Lines Failed(const std::string& message) { return {kPush, "ReplyLoadChatError(message=\"" + message + "\")"}; }

// Every chat the fixture tables name.
const std::vector<std::string>& AllChats() {
    static const std::vector<std::string> chats = {
        "Touch_Head_Click", "Touch_Head_Hold", "Touch_Face_Click", "Touch_Face_Hold", "Touch_Hand_Click",
        "Touch_Hand_Hold", "Touch_Body_Click", "Touch_Body_Hold", "Swipe_LU2RD", "Swipe_LD2RU", "Swipe_RU2LD",
        "Swipe_RD2LU", "Swipe_Circle", "PetLead_Any", "PetLead_Chapter1", "CDTime_1", "CDTime_2", "CDLearn_1",
        "CDLearn_2", "Track_Lead_SleepLeave", "Track_Lead_SleepAppear", "Track_Lead_TravelLeave",
        "Track_Lead_TravelAppear", "Track_Lead_WorkLeave", "Track_Lead_WorkAppear", "Track_Pet_SleepLeave",
        "Track_Pet_SleepAppear", "BgInfo_Prologue_1", "BgInfo_Prologue_2", "BgInfo_C1S0_1", "BgInfo_C1S0_2",
        "GoOutStory_Travel_1", "GoOutStory_Travel_2", "GoOutStory_Travel_3", "GoOutStory_Work_1",
        "GoOutStory_Work_2", "GoOutStory_Work_3", "PetPet_1", "PetPet_2", "PetPet_3", "PetPet_4", "PetPet_5",
        "PetPet_6", "Learn_Book_Jing_01_1", "Learn_Book_Jing_01_2", "Learn_Book_Jing_01_3", "Learn_Book_Ke_01_1",
    };
    return chats;
}

// A started harness with every chat's section but those left out, the story in the section.
void StartWithChats(RulesHarness& rules, const std::string& section, const std::set<std::string>& leftOut = {}) {
    std::vector<std::string> chats;
    for (const std::string& chat : AllChats()) {
        if (!leftOut.contains(chat)) chats.push_back(chat);
    }
    rules.AddChats(chats);
    rules.Start();
    rules.PlayerDocument().SetCurrentSection(section);
}

// The chat the last start told, by its first node.
std::string Told(RulesHarness& rules) { return rules.SectionOf(rules.Recorder().player.CurrentNode()); }

std::shared_ptr<BookMessage> Book(const char* name, float proficiency, int32_t chatIndex = 0) {
    auto book = std::make_shared<BookMessage>();
    book->SetName(std::string(name));
    book->SetLearnState(EBookLearenState::Uncomplete);
    book->SetProficiency(proficiency);
    book->SetChatIndex(chatIndex);
    return book;
}

// A touch plays the part's chat of the current chapter and touch type, and grants the part's
// favour before the chat box opens.
TEST(LocalServerServiceChatTest, ATouchPlaysThePartsChatAndGrantsItsFavourFirst) {
    RulesHarness rules;
    StartWithChats(rules, "序章_序章");

    rules->LoadTouchActionChat("Head", ETouchType::Hold);

    EXPECT_EQ(rules.Recorder().Lines(), StartedWithFavour());
    EXPECT_EQ(Told(rules), "Touch_Head_Hold");
    const PlayerMessage& player = rules.Recorder().player;
    EXPECT_EQ(player.NextNode(), player.CurrentNode() + 1);
    EXPECT_EQ(player.Favority(), 5);
}

// A part whose rows are all for other chapters: no answer and the cursor where it was. A part no
// row names, and a chat without its section, fail through the chat error.
TEST(LocalServerServiceChatTest, ATouchWithoutAFittingChatSaysNothingAndAnUnknownPartFails) {
    RulesHarness rules;
    rules.EditAsset("Data/Common/TouchChatData.json", [](nlohmann::ordered_json& table) {
        auto& chats = table["TouchChats"];
        for (auto row = chats.begin(); row != chats.end();) {
            row = (*row)["PartName"] == "Face" && (*row)["ChapterTitle"] == "序章" ? chats.erase(row) : row + 1;
        }
    });
    StartWithChats(rules, "序章_序章", {"Touch_Body_Click"});
    rules->SaveCurrentNode(rules.NodeOf(9100));
    rules.Recorder().Clear();

    rules->LoadTouchActionChat("Face", ETouchType::Click);
    EXPECT_TRUE(rules.Recorder().Lines().empty());
    EXPECT_EQ(rules.PlayerDocument().CurrentNode(), 9100);
    EXPECT_EQ(rules.PlayerDocument().NextNode(), 9101);
    EXPECT_EQ(rules.PlayerDocument().Favority(), 0);

    rules->LoadTouchActionChat("Tail", ETouchType::Click);
    EXPECT_EQ(rules.Recorder().Lines(), Failed("PartName [Tail] not found!"));
    EXPECT_EQ(rules.Recorder().player.CurrentNode(), 0);
    EXPECT_EQ(rules.Recorder().player.NextNode(), 0);

    rules.Recorder().Clear();
    rules->LoadTouchActionChat("Body", ETouchType::Click);
    EXPECT_EQ(rules.Recorder().Lines(), Failed("[序章] ChatFile [Touch_Body_Click] Not Found!"));
    EXPECT_EQ(rules.PlayerDocument().Favority(), 0);
}

// While an outing story waits, a touch or a background chat tells it; each kind's stories come
// in turn, a new kind from its first, and a story without its section stays waiting.
TEST(LocalServerServiceChatTest, AWaitingOutingStoryIsToldInsteadOfTouchAndBackgroundChats) {
    RulesHarness rules;
    StartWithChats(rules, "序章_序章", {"GoOutStory_Travel_2"});
    NPCActionMessage& lead = rules.PlayerDocument().NpcAction();
    struct Step {
        GoOutType waits;
        bool touch;
        const char* told;  // empty: the story's section is missing
        GoOutType after;
    };
    const Step steps[] = {
        {GoOutType::Work, true, "GoOutStory_Work_1", GoOutType::None},
        {GoOutType::Travel, false, "GoOutStory_Travel_1", GoOutType::None},
        {GoOutType::Work, false, "GoOutStory_Work_2", GoOutType::None},
        {GoOutType::Travel, true, "", GoOutType::Travel},
        {GoOutType::Travel, true, "GoOutStory_Travel_3", GoOutType::None},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.told);
        lead.SetTypeStory(step.waits);
        rules.Recorder().Clear();
        if (step.touch) {
            rules->LoadTouchActionChat("Head", ETouchType::Click);
        } else {
            rules->LoadBgInfoChat();
        }
        if (*step.told) {
            EXPECT_EQ(rules.Recorder().Lines(), Started());
            EXPECT_EQ(Told(rules), step.told);
        } else {
            EXPECT_EQ(rules.Recorder().Lines(), Failed("StoryChat [GoOutStory_Travel_2] Not Found!"));
        }
        EXPECT_EQ(rules.Recorder().player.NpcAction().TypeStory(), step.after);
    }
    EXPECT_EQ(rules.Recorder().player.NpcAction().StoryIndexDic().Get("Work"), 1);
    EXPECT_EQ(rules.Recorder().player.NpcAction().StoryIndexDic().Get("Travel"), 2);
    EXPECT_EQ(rules.Recorder().player.Favority(), 0);
}

// Who speaks and whether the chat runs by itself, for the companions leaving and coming back.
TEST(LocalServerServiceChatTest, ATrackChatRunsByItselfUnlessTheCompanionComesBackFromAnOuting) {
    struct Case {
        NPCTrackAction action;
        ENPCType npc;
        const char* told;
        Lines lines;
    };
    const Case cases[] = {
        {NPCTrackAction::TravelAppear, ENPCType::Lead, "Track_Lead_TravelAppear", Started("Lead", false)},
        {NPCTrackAction::WorkAppear, ENPCType::Lead, "Track_Lead_WorkAppear", Started("Lead", false)},
        {NPCTrackAction::TravelLeave, ENPCType::Lead, "Track_Lead_TravelLeave", Started("Lead", true)},
        {NPCTrackAction::SleepLeave, ENPCType::Lead, "Track_Lead_SleepLeave", Started("Lead", true)},
        {NPCTrackAction::SleepAppear, ENPCType::Pet, "Track_Pet_SleepAppear", Started("Pet", true)},
        {NPCTrackAction::WorkLeave, ENPCType::Pet, "", Failed("[第一章] Random [Pet] [WorkLeave] ChatData Fail!")},
        {NPCTrackAction::WorkLeave, ENPCType::Lead, "", Failed("ChatFile [Track_Lead_WorkLeave] Not Found")},
    };
    RulesHarness rules;
    StartWithChats(rules, "第一章_初见成谜", {"Track_Lead_WorkLeave"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        rules.Recorder().Clear();
        rules->LoadNPCTrackChat(c.action, c.npc);
        EXPECT_EQ(rules.Recorder().Lines(), c.lines);
        if (*c.told) {
            EXPECT_EQ(Told(rules), c.told);
        }
    }
}

// The chats drawn among the rows of the moment, and their failures.
TEST(LocalServerServiceChatTest, TheOtherDrawnChatsAndTheirFailures) {
    struct Case {
        const char* what;
        const char* section;
        void (*request)(LocalServerService&);
        std::set<std::string> told;  // empty: it fails
        Lines lines;
    };
    const auto swipe = [](LocalServerService& r) { r.LoadSwipeActionChat(ESwipeType::Circle); };
    const auto leadClicked = [](LocalServerService& r) { r.LoadClickPetChat(ENPCType::Lead); };
    const auto cooling = [](LocalServerService& r) { r.LoadCDTimeChat(); };
    const Case cases[] = {
        {"a swipe outside any chapter", "", swipe, {"Swipe_Circle"}, Started()},
        {"a swipe of no known kind", "序章_序章", [](LocalServerService& r) { r.LoadSwipeActionChat(ESwipeType(9)); }, {},
         Failed("SwipeType [9] No ChatData!")},
        {"a swipe kept to another chapter", "序章_序章", [](LocalServerService& r) { r.LoadSwipeActionChat(ESwipeType::LU2RD); },
         {}, Failed("[序章] Random SwipeChat Fail!")},
        {"the lead clicked in the prologue", "序章_序章", leadClicked, {"PetLead_Any"}, Started()},
        {"the lead clicked in chapter one", "第一章_初见成谜", leadClicked, {"PetLead_Any", "PetLead_Chapter1"}, Started()},
        {"both clicked", "序章_序章", [](LocalServerService& r) { r.LoadClickPetChat(ENPCType::Both); }, {},
         Failed("Section [序章_序章] No ClickPetChatData!")},
        {"the favour cool-down", "序章_序章", cooling, {"CDTime_1", "CDTime_2"}, Started()},
        {"the favour cool-down outside any chapter", "", cooling, {}, Failed("Section [] No FavoCDTimeChat!")},
    };
    RulesHarness rules;
    rules.EditAsset("Data/Common/TouchChatData.json", [](nlohmann::ordered_json& table) {
        for (auto& row : table["SwipeChats"]) {
            if (row["SwipeType"] == "LU2RD") row.update({{"useChapterTitle", true}, {"ChapterTitle", "第一章"}});
        }
    });
    StartWithChats(rules, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules.PlayerDocument().SetCurrentSection(std::string(c.section));
        rules.Recorder().Clear();
        c.request(rules.Rules());
        EXPECT_EQ(rules.Recorder().Lines(), c.lines);
        if (!c.told.empty()) {
            EXPECT_TRUE(c.told.contains(Told(rules))) << Told(rules);
        }
    }
}

// Background chats start at the list's first after an unlock and wrap; a stored position below
// -1 still lands inside the list. Favour comes only after the cool-down, not at its very end.
TEST(LocalServerServiceChatTest, BackgroundChatsAreToldInTurnAndGrantFavourOutsideTheCoolDown) {
    RulesHarness rules;
    StartWithChats(rules, "序章_序章");
    Player& player = rules.PlayerDocument();
    ASSERT_EQ(player.BgInfoIndex(), -1);
    struct Step {
        int32_t stored;  // kept: the position the last step left
        const char* told;
        bool favour;
    };
    const int32_t kept = -100;
    const Step steps[] = {
        {kept, "BgInfo_Prologue_1", true}, {kept, "BgInfo_Prologue_2", true}, {kept, "BgInfo_Prologue_1", true},
        {-6, "BgInfo_Prologue_2", true},   {-1, "BgInfo_Prologue_1", false},
    };
    int32_t favour = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.told);
        if (step.stored != kept) player.SetBgInfoIndex(step.stored);
        // The last step is asked at the very end of the cool-down.
        if (!step.favour) player.NpcAction().SetNextTimeCanChat(Vantor::TimeUtility::Now());
        rules.Recorder().Clear();
        rules->LoadBgInfoChat();
        EXPECT_EQ(rules.Recorder().Lines(), step.favour ? StartedWithFavour() : Started());
        EXPECT_EQ(Told(rules), step.told);
        favour += step.favour ? 5 : 0;
        EXPECT_EQ(rules.Recorder().player.Favority(), favour);
    }
}

TEST(LocalServerServiceChatTest, BackgroundChatFailuresKeepTheAdvancedPosition) {
    RulesHarness rules;
    StartWithChats(rules, "", {"BgInfo_C1S0_1"});
    rules->LoadBgInfoChat();
    EXPECT_EQ(rules.Recorder().Lines(), Failed("Section [] No BgInfoChat!"));

    rules.PlayerDocument().SetCurrentSection(std::string("第一章_初见成谜"));
    rules.Recorder().Clear();
    rules->LoadBgInfoChat();
    EXPECT_EQ(rules.Recorder().Lines(), Failed("ChatFile [BgInfo_C1S0_1] Not Found!"));
    EXPECT_EQ(rules.Recorder().player.BgInfoIndex(), 0);
    EXPECT_EQ(rules.Recorder().player.Favority(), 0);
}

// The pet's cycle: the first chat ever, then in turn over every pet chat up to the recorded
// section's last, a pass ending at position 0; once told through and the story has moved on, the
// current section's first chat.
TEST(LocalServerServiceChatTest, ThePetsChatsCycleOverWhatTheStoryHasUnlocked) {
    RulesHarness rules;
    StartWithChats(rules, "第一章_初见成谜");
    Player& player = rules.PlayerDocument();
    struct Step {
        const char* section;
        const char* told;
        const char* sectionId;
        int32_t index;
        int32_t loops;
    };
    const Step steps[] = {
        {"第一章_初见成谜", "PetPet_1", "S0_0", 0, 0},  // the first ever, whatever the section
        {"第一章_初见成谜", "PetPet_2", "S0_0", 1, 0},  // not yet told through: the recorded section's
        {"第一章_初见成谜", "PetPet_1", "S0_0", 0, 1},
        {"第一章_初见成谜", "PetPet_3", "S1_0", 2, 0},  // told through, the story moved on
        {"第一章_初见成谜", "PetPet_4", "S1_0", 3, 0},
        {"第一章_初见成谜", "PetPet_1", "S1_0", 0, 1},
        {"第一章_初见成谜", "PetPet_2", "S1_0", 1, 1},  // still in the section: round again
        {"第一章_初见成谜", "PetPet_3", "S1_0", 2, 1},
        {"第一章_曾是水蛇", "PetPet_5", "S1_1", 4, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.told);
        player.SetCurrentSection(std::string(step.section));
        rules.Recorder().Clear();
        rules->LoadClickPetChat(ENPCType::Pet);
        EXPECT_EQ(rules.Recorder().Lines(), Started("Pet", false));
        EXPECT_EQ(Told(rules), step.told);
        const TouchPetChatMessage& info = rules.Recorder().player.TouchPetChatInfo();
        EXPECT_EQ(info.SectionID(), step.sectionId);
        EXPECT_EQ(info.Index(), step.index);
        EXPECT_EQ(info.LoopCount(), step.loops);
    }
}

// Stored positions a save should not hold: a section id no section has restarts the cycle, a
// negative index lands inside it, and a list whose positions reach past the pet chats tells
// nothing there and moves on.
TEST(LocalServerServiceChatTest, ThePetsCycleSurvivesPositionsOutsideItsLists) {
    RulesHarness rules;
    rules.EditAsset("Data/Common/SectionData.json", [](nlohmann::ordered_json& table) {
        for (auto& row : table["PetTouchPetChats"]) {
            if (row["Id"] == "PetPet_6") row["Index"] = 7;
        }
    });
    StartWithChats(rules, "第一章_少时苦难", {"PetPet_2"});
    TouchPetChatMessage& info = rules.PlayerDocument().TouchPetChatInfo();

    info.SetSectionID(std::string("S9_9"));
    info.SetIndex(3);
    info.SetLoopCount(4);
    rules->LoadClickPetChat(ENPCType::Pet);
    EXPECT_EQ(Told(rules), "PetPet_1");
    EXPECT_EQ(rules.Recorder().player.TouchPetChatInfo().SectionID(), "S0_0");

    info.SetIndex(-8);
    info.SetLoopCount(0);
    rules.Recorder().Clear();
    rules->LoadClickPetChat(ENPCType::Pet);
    EXPECT_EQ(rules.Recorder().Lines(), Failed("TouchPetChatData [PetPet_2] Not Found!"));
    EXPECT_EQ(rules.Recorder().player.TouchPetChatInfo().Index(), 1);

    // 第一章_少时苦难's one chat now claims position 7, past the six pet chats.
    info.SetSectionID(std::string("S1_2"));
    info.SetIndex(5);
    rules.Recorder().Clear();
    rules->LoadClickPetChat(ENPCType::Pet);
    EXPECT_TRUE(rules.Recorder().Lines().empty());
    EXPECT_EQ(info.Index(), 6);
    rules->LoadClickPetChat(ENPCType::Pet);
    rules->LoadClickPetChat(ENPCType::Pet);
    EXPECT_EQ(rules.Recorder().Lines(), Started("Pet", false));
    EXPECT_EQ(Told(rules), "PetPet_1");
    EXPECT_EQ(info.LoopCount(), 1);
}

// The learning chats of the book's level, in turn, each granting its favour once per book and
// only after the cool-down; within it, a cool-down learning chat instead.
TEST(LocalServerServiceChatTest, LearningChatsAreToldInTurnAndGrantTheirFavourOncePerBook) {
    RulesHarness rules;
    StartWithChats(rules, "第一章_曾是水蛇");
    rules.StateDocument().Books().Add("Book_Jing_01", Book("Book_Jing_01", 10));
    NPCActionMessage& lead = rules.PlayerDocument().NpcAction();
    struct Step {
        const char* what;
        engine::TimeSpan coolDownLeft;  // from now; zero: it ends now
        const char* told;
        bool favour;
    };
    const TimeSpan past = TimeSpan::FromDays(-1);
    const Step steps[] = {
        {"the first", past, "Learn_Book_Jing_01_1", true},
        {"the second, at the very end of the cool-down", TimeSpan::Zero, "Learn_Book_Jing_01_2", false},
        {"the first again, its favour already granted", past, "Learn_Book_Jing_01_1", false},
        {"the second, its favour not yet granted", past, "Learn_Book_Jing_01_2", true},
        {"within the cool-down", TimeSpan::FromMinutes(1), "CDLearn", false},
    };
    int32_t favour = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        lead.SetNextTimeCanChat(Vantor::TimeUtility::Now() + step.coolDownLeft);
        rules.Recorder().Clear();
        rules->LoadLearnChat();
        EXPECT_EQ(rules.Recorder().Lines(), step.favour ? StartedWithFavour() : Started());
        EXPECT_EQ(Told(rules).substr(0, std::string(step.told).size()), step.told);
        favour += step.favour ? 5 : 0;
        EXPECT_EQ(rules.Recorder().player.Favority(), favour);
    }
    // The turn and the granted titles stay in the document; only the save carries the titles.
    const BookMessage& book = **rules.StateDocument().Books().Find("Book_Jing_01");
    EXPECT_EQ(book.ChatIndex(), 2);
    EXPECT_EQ(book.FavorChatTitle().Items(), (std::vector<std::string>{"Learn_Book_Jing_01_1", "Learn_Book_Jing_01_2"}));
}

TEST(LocalServerServiceChatTest, LearningChatsEndSilentlyOrFailByWhatTheBookHas) {
    struct Case {
        const char* what;
        std::shared_ptr<BookMessage> book;
        Lines lines;
        const char* told = "";
    };
    const Case cases[] = {
        {"no book", nullptr, Failed("Not Learning Any Book!")},
        {"a book without learning chats", Book("NoSuchBook", 10), Failed("LearnChat [NoSuchBook] Not Found")},
        {"a proficiency past every level", Book("Book_Jing_01", 150), {}},
        {"a level without chats", Book("Book_Ke_01", 10), {}},
        {"a level's chat without its section", Book("Book_Jing_01", 50), Failed("ChatFile [Learn_Book_Jing_01_3] Not Found")},
        {"a turn stored below 0", Book("Book_Jing_01", 10, -3), Started(), "Learn_Book_Jing_01_2"},
    };
    RulesHarness rules;
    rules.EditAsset("Data/Common/BookData.json", [](nlohmann::ordered_json& table) {
        for (auto& row : table["LearningChats"]) {
            if (row["BookId"] == "Book_Ke_01" && row["Level"] == 1) row["LevelChats"] = nlohmann::ordered_json::array();
        }
    });
    StartWithChats(rules, "第一章_曾是水蛇", {"Learn_Book_Jing_01_3"});
    rules.PlayerDocument().NpcAction().SetNextTimeCanChat(Vantor::TimeUtility::Now());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules.StateDocument().Books().Clear();
        if (c.book) rules.StateDocument().Books().Add("book", c.book);
        rules.Recorder().Clear();
        rules->LoadLearnChat();
        EXPECT_EQ(rules.Recorder().Lines(), c.lines);
        if (*c.told) {
            EXPECT_EQ(Told(rules), c.told);
        }
    }
}

}  // namespace
