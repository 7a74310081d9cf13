/*
 * Drives the story rules of the local server through RulesHarness and checks how the story cursor,
 * the unlocked sections and the replies change together. Saving a node works out the node to
 * follow from its children, and starting a section saves that section's first node, so the save
 * replies show up inside the section tests too. Two views of the player are compared throughout:
 * PlayerDocument() is the live state the rules edit, while Recorder().player is the copy last
 * pushed to the client. Tests clear the recorder after their setup where they expect exact lines,
 * so that only the call under test is seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/common/Config.h"
#include "services/server/AnalyticsHook.h"
#include "services/server/Chapter_Section.h"
#include "tests/support/RulesHarness.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using rulestest::Lines;
using rulestest::RulesHarness;
using namespace Vantor::Quillan;

// Replies in the text form the recorder keeps them in; expectations compare whole strings, so the
// wording has to match exactly.
constexpr const char* kSaved = "ReplySaveCurrentNode(result=Success)";
constexpr const char* kFailed = "ReplySaveCurrentNode(result=Fail)";
// Takes the place of kSaved when saving a node leads to the name entry.
constexpr const char* kNameEntry = "ReplySetPlayerInfo()";

// Keeps the names of the Chapter_Section events sent.
class Analytics final : public AnalyticsHook {
public:
    // Events of other types are dropped, so an empty list means that no section was announced, not
    // that nothing was sent.
    void SendEvent(const engine::Object& event) override {
        if (const auto* section = engine::ObjectCast<Chapter_Section>(&event)) sections.push_back(section->name);
    }
    std::vector<std::string> sections;
};

// What follows a node, by the kinds of its children, the player's identity and name.
TEST(LocalServerServiceStoryTest, TheChildrenOfTheNodeShownDecideWhatFollows) {
    // One node saved under a given identity and name. The fields current and next are the cursor
    // expected in the pushed player; greeted is the greeting flag, which only the name entry cases
    // raise.
    struct Case {
        const char* what;
        int32_t node;
        const char* identity;
        const char* name;
        int32_t current;
        int32_t next;
        Lines lines;
        bool greeted = false;
    };
    // The order matters here: a successful save pushes the player before it answers, while a node
    // with nothing usable after it answers Fail first and then pushes the cursor reset to 0.
    const Lines saved = {"PushPlayerData", kSaved};
    const Lines nameEntry = {"PushPlayerData", kNameEntry};
    const Lines ended = {kFailed, "PushPlayerData"};
    // Three traces show the rules. Node 9130 branches on identity: a student goes on to 9132, a
    // worker or a player without identity to 9131. Node 9110 has a choice among its children, so
    // next becomes Config::ChoiceNode instead of a child's number. Node 9160 leads to the name
    // entry: without a name the cursor itself steps on to 9161 with 9162 next, but with a name it
    // stays on 9160 and waits at the choice.
    const Case cases[] = {
        {"plain children: the first", 9100, "", "", 9100, 9101, saved},
        {"a plain line and a choice", 9110, "", "", 9110, Config::ChoiceNode, saved},
        {"the name entry then a choice, no name", 9120, "", "", 9120, Config::ChoiceNode, saved},
        {"the name entry then a choice, named", 9120, "", "甲/甲/乙", 9120, Config::ChoiceNode, saved},
        {"an identity branch, a student", 9130, "Student", "", 9130, 9132, saved},
        {"an identity branch, a worker", 9130, "Worker", "", 9130, 9131, saved},
        {"an identity branch, no identity", 9130, "", "", 9130, 9131, saved},
        {"an identity child ends the scan before a choice", 9140, "Student", "", 9140, 9141, saved},
        {"an identity child after the name entry wins, a student", 9150, "Student", "", 9150, 9152, saved},
        {"an identity child after the name entry wins, a worker", 9150, "Worker", "", 9150, 9151, saved},
        {"the name entry, no name: past it", 9160, "", "", 9161, 9162, nameEntry, true},
        {"the name entry, named: a choice", 9160, "", "甲/甲/乙", 9160, Config::ChoiceNode, saved},
        {"the name entry with nothing after it", 9170, "", "", 9171, 0, nameEntry, true},
        {"the name entry behind a plain first child", 9180, "", "", 9181, 9183, nameEntry, true},
        {"no children", 9199, "", "", 0, 0, ended},
        {"a child the graph lacks", 9200, "", "", 0, 0, ended},
        {"the name entry's node the index lacks", 9300, "", "", 0, 0, ended},
    };
    // One harness serves all the cases, so whatever a save may leave behind has to be reset before
    // the next one.
    RulesHarness rules;
    rules.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules.PlayerDocument().SetIdentity(std::string(c.identity));
        rules.PlayerDocument().SetName(std::string(c.name));
        // The unnamed 9160 case raises this flag; without the reset the named case after it would
        // fail.
        rules.PlayerDocument().NpcAction().SetIsGreetChat(false);
        rules.Recorder().Clear();

        rules->SaveCurrentNode(rules.NodeOf(c.node));

        EXPECT_EQ(rules.Recorder().Lines(), c.lines);
        EXPECT_EQ(rules.Recorder().player.CurrentNode(), c.current);
        EXPECT_EQ(rules.Recorder().player.NextNode(), c.next);
        EXPECT_EQ(rules.Recorder().player.NpcAction().IsGreetChat(), c.greeted);
    }
}

// The two failures differ: a null node only answers Fail and keeps the cursor, while a node
// missing from the index also resets the cursor to 0 and pushes it.
TEST(LocalServerServiceStoryTest, NoNodeOrANodeTheIndexLacksFailsWithoutAnythingSaved) {
    RulesHarness rules;
    rules.Start();
    // Gives the cursor a value other than 0, so that keeping it and resetting it can be told
    // apart.
    rules->SaveCurrentNode(rules.NodeOf(9100));
    rules.Recorder().Clear();

    rules->SaveCurrentNode(nullptr);
    EXPECT_EQ(rules.Recorder().Lines(), Lines{kFailed});
    EXPECT_EQ(rules.PlayerDocument().CurrentNode(), 9100);

    // A real Node object whose GUID is not in the index, so it gets past the null case and fails
    // at the lookup.
    auto stranger = std::make_shared<Node>();
    stranger->SetGUID(424242);
    rules.Recorder().Clear();
    rules->SaveCurrentNode(stranger);
    EXPECT_EQ(rules.Recorder().Lines(), (Lines{kFailed, "PushPlayerData"}));
    EXPECT_EQ(rules.Recorder().player.CurrentNode(), 0);
    EXPECT_EQ(rules.Recorder().player.NextNode(), 0);
}

// The chat box stays on the line that ends a passage: nothing answers, and the cursor goes out
// with the next push and the next save.
TEST(LocalServerServiceStoryTest, APassageEndAnswersNothingAndTheCursorGoesOutLater) {
    RulesHarness rules;
    rules.Start();
    rules->SaveCurrentNode(rules.NodeOf(9100));
    rules.Recorder().Clear();

    rules->SaveCurrentNode(rules.NodeOf(9190));
    EXPECT_TRUE(rules.Recorder().Lines().empty());
    EXPECT_EQ(rules.PlayerDocument().CurrentNode(), 9190);
    // The pushed copy still holds the earlier node, which proves that the move to 9190 has not
    // been sent yet.
    EXPECT_EQ(rules.Recorder().player.CurrentNode(), 9100);

    rules->GetPlayerData();
    EXPECT_EQ(rules.Recorder().player.CurrentNode(), 9190);
    // A passage end moves only the current node; next is still the 9101 worked out when 9100 was
    // saved.
    EXPECT_EQ(rules.Recorder().player.NextNode(), 9101);
    // The save document is read back only after the game has been ended and shut down, so the
    // check covers what was written out rather than the state in memory.
    rules->EndGame();
    rules->Shutdown();
    const auto saved = rules.Save().LoadFromJson<Player>(rules.Save().PlayerDocPath());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->CurrentNode(), 9190);
}

TEST(LocalServerServiceStoryTest, TheFirstUnlockStartsTheFirstSectionAndAnswersInOrder) {
    Analytics analytics;
    const AnalyticsHook::Scoped installed(analytics);
    RulesHarness rules;
    rules.Start();

    rules->UnlockNewSection();

    // The first two lines are the pair a plain SaveCurrentNode records, here for the section's
    // first node. The pushes of player and inventory come next, so the client already holds the
    // new section when the replies about music, start and currency arrive.
    EXPECT_EQ(rules.Recorder().Lines(),
              (Lines{"PushPlayerData", kSaved, "PushPlayerData", "PushInventoryData",
                     "ReplySectionChatBGM(bgmName=\"bgm_story_prologue\")", "ReplyStartNewSection(loadResult=Success, type=Pet)",
                     "ReplyUpdateCurrencyNum(currencyType=Memory)"}));
    const PlayerMessage& player = rules.Recorder().player;
    EXPECT_EQ(player.CurrentNode(), 1001);
    EXPECT_EQ(player.NextNode(), 1002);
    EXPECT_EQ(player.LastUnlockSection(), "序章_序章");
    EXPECT_EQ(player.CurrentSection(), "序章_序章");
    EXPECT_EQ(player.BgInfoIndex(), -1);
    // The bars fill towards the caps of the next section, 第一章_初见成谜.
    EXPECT_EQ(player.NpcAction().FavoratyCap(), 30);
    EXPECT_EQ(player.NpcAction().MemoryCap(), 10);

    const auto* owned = rules.Recorder().inventory.SectionItems().Find("序章_序章");
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ((*owned)->SectionTitle(), "序章");
    EXPECT_EQ((*owned)->Index(), 0);
    EXPECT_EQ((*owned)->Title(), "序章_序章");
    EXPECT_EQ((*owned)->UnlockDateTime(), engine::DateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_TRUE((*owned)->IsNew());
    // The event name joins the chapter index and the section index: the prologue gives 0_0, and
    // the first section of the next chapter gives 1_0.
    EXPECT_EQ(analytics.sections, std::vector<std::string>{"0_0"});

    // The next unlock moves on to the next chapter's first section.
    rules->UnlockNewSection();
    EXPECT_EQ(rules.Recorder().player.LastUnlockSection(), "第一章_初见成谜");
    EXPECT_EQ(analytics.sections, (std::vector<std::string>{"0_0", "1_0"}));
}

TEST(LocalServerServiceStoryTest, AfterTheLastSectionAnUnlockStartsThatSectionAgain) {
    Analytics analytics;
    const AnalyticsHook::Scoped installed(analytics);
    RulesHarness rules;
    rules.Start();
    rules.PlayerDocument().SetLastUnlockSection(std::string("第一章_少时苦难"));
    // The last section is put in the inventory beforehand, so the unlock finds it owned already:
    // the count stays at 1 and no analytics event is sent.
    auto owned = std::make_shared<SectionMessage>();
    owned->SetTitle(std::string("第一章_少时苦难"));
    rules.InventoryDocument().SectionItems().Add("第一章_少时苦难", owned);

    rules->UnlockNewSection();

    // Matching keeps just the replies; the pushes between them are not part of this check.
    EXPECT_EQ(rules.Recorder().Matching("Reply"),
              (Lines{kSaved, "ReplySectionChatBGM(bgmName=\"bgm_story_chapter1\")",
                     "ReplyStartNewSection(loadResult=Success, type=Lead)", "ReplyUpdateCurrencyNum(currencyType=Memory)"}));
    EXPECT_EQ(rules.Recorder().player.CurrentNode(), 4001);
    EXPECT_EQ(rules.InventoryDocument().SectionItems().Count(), 1u);
    EXPECT_TRUE(analytics.sections.empty());
}

TEST(LocalServerServiceStoryTest, TheSectionBeyondTheReleasedStoryOnlyShowsItsText) {
    RulesHarness rules;
    rules.UseShippedAsset("Data/Common/SectionData.json");
    rules.Start();
    rules.PlayerDocument().SetLastUnlockSection(std::string("第二章_愿求一人"));
    // Both documents are requested before the recorder is cleared, so the edit to the last
    // unlocked section is not left waiting to appear among the lines of the unlock.
    rules->GetPlayerData();
    rules->GetInventoryData();
    rules.Recorder().Clear();

    rules->UnlockNewSection();

    // The text is the sole answer: no push, no start reply, and neither the last unlocked section
    // nor the inventory changes.
    EXPECT_EQ(rules.Recorder().Lines(), Lines{"ReplyShowText(message=\"敬请期待！\")"});
    EXPECT_EQ(rules.PlayerDocument().LastUnlockSection(), "第二章_愿求一人");
    EXPECT_EQ(rules.InventoryDocument().SectionItems().Count(), 0u);
}

// A section without a node file, or whose file lacks the node it starts at, cannot start.
TEST(LocalServerServiceStoryTest, AnUnlockedSectionWithoutItsFirstNodeIsAChatError) {
    struct Case {
        const char* after;
        const char* next;
        const char* file;  // written over the next section's node file; null: none
    };
    // The first case relies on a section that has no node file. The second replaces a working file
    // with one whose firstNodeId, N4999, is not in its nodeDictionary, which holds just N4001.
    const Case cases[] = {
        {"第一章_初见成谜", "第一章_曾是水蛇", nullptr},
        {"第一章_曾是水蛇", "第一章_少时苦难",
         R"({"firstNodeId": "N4999", "parentChild": {},
             "nodeDictionary": {"N4001": {"GUID": 4001, "id": "N4001", "textType": "Title"}}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next);
        RulesHarness rules;
        rules.Start();
        // Written after Start() and still effective, because the node file is read when the
        // section is started.
        if (c.file) rules.WriteAsset("Dialogue/Story/S3.json", c.file);
        rules.PlayerDocument().SetLastUnlockSection(std::string(c.after));
        // A cursor other than 0 makes the reset visible: the failed start pushes 0 in place of
        // 2004.
        rules.PlayerDocument().SetCurrentNode(2004);

        rules->UnlockNewSection();

        EXPECT_EQ(rules.Recorder().Lines(),
                  (Lines{"PushPlayerData", "ReplyLoadChatError(message=\"ChatFile [" + std::string(c.next) + "] Not Found!\")",
                         "ReplyStartNewSection(loadResult=Fail, type=Lead)"}));
        EXPECT_EQ(rules.Recorder().player.CurrentNode(), 0);
        // The last unlocked section does not advance, so GetNextSection would name the same
        // section at the next attempt.
        EXPECT_EQ(rules.PlayerDocument().LastUnlockSection(), c.after);
        // The section stays owned in memory, unpushed.
        EXPECT_TRUE(rules.InventoryDocument().SectionItems().ContainsKey(c.next));
    }
}

TEST(LocalServerServiceStoryTest, WithNoSectionToUnlockNothingChanges) {
    RulesHarness rules;
    rules.Start();
    // A title that is in no chapter, so there is no section to follow it; the start reply then
    // carries type None, as no section was found to take a type from.
    rules.PlayerDocument().SetLastUnlockSection(std::string("无此章节"));
    rules.PlayerDocument().SetCurrentNode(9100);
    const testsupport::CapturingLogSink log;

    rules->UnlockNewSection();

    EXPECT_EQ(rules.Recorder().Lines(), Lines{"ReplyStartNewSection(loadResult=Fail, type=None)"});
    EXPECT_EQ(log.Count("No section to unlock after [无此章节]"), 1u);
    EXPECT_EQ(rules.PlayerDocument().CurrentNode(), 9100);
    EXPECT_EQ(rules.InventoryDocument().SectionItems().Count(), 0u);
}

TEST(LocalServerServiceStoryTest, LoadingASectionReplaysItWithoutMovingTheStory) {
    RulesHarness rules;
    rules.Start();
    rules.PlayerDocument().SetLastUnlockSection(std::string("第一章_初见成谜"));
    rules.PlayerDocument().SetCurrentSection(std::string("第一章_初见成谜"));
    rules.PlayerDocument().SetCurrentNode(2004);
    rules->GetPlayerData();
    rules.Recorder().Clear();

    rules->LoadNewSection("第一章_少时苦难");
    // Compared with an unlock, there is no inventory push and no currency reply: replaying grants
    // nothing and leaves the progress bars alone.
    EXPECT_EQ(rules.Recorder().Lines(),
              (Lines{"PushPlayerData", kSaved, "PushPlayerData", "ReplySectionChatBGM(bgmName=\"bgm_story_chapter1\")",
                     "ReplyStartNewSection(loadResult=Success, type=Lead)"}));
    // The cursor does move to the replayed section's first node; what stays put is the current and
    // the last unlocked section.
    EXPECT_EQ(rules.Recorder().player.CurrentNode(), 4001);
    EXPECT_EQ(rules.Recorder().player.CurrentSection(), "第一章_初见成谜");
    EXPECT_EQ(rules.Recorder().player.LastUnlockSection(), "第一章_初见成谜");

    // An unknown title, and a section without a node file, change nothing.
    struct Case {
        const char* title;
        const char* reply;
        const char* logged;
    };
    const Case failures[] = {
        {"无此章节", "ReplyStartNewSection(loadResult=Fail, type=None)", "Invalid section title 无此章节"},
        {"第一章_曾是水蛇", "ReplyStartNewSection(loadResult=Fail, type=Lead)", "ChatFile [第一章_曾是水蛇] Not Found!"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.title);
        // The log level is opened to Warn for this call so that the expected message reaches the
        // sink, then set back to Error for the code that follows.
        Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Warn);
        const testsupport::CapturingLogSink log;
        rules.Recorder().Clear();
        rules->LoadNewSection(c.title);
        Vantor::EngineLogger::SetLogLevel(Vantor::LogLevel::Error);
        EXPECT_EQ(rules.Recorder().Lines(), Lines{c.reply});
        EXPECT_EQ(log.Count(c.logged), 1u);
        // Still 4001 from the successful load above: a failed load keeps the cursor, unlike a
        // failed unlock, which resets it to 0.
        EXPECT_EQ(rules.PlayerDocument().CurrentNode(), 4001);
    }
}

TEST(LocalServerServiceStoryTest, TheNextSectionInStoryOrder) {
    struct Case {
        const char* after;
        const char* next;  // null: none
    };
    // An empty title starts the story, the end of one chapter leads into the next, the last
    // section of all returns itself, and an unknown title gives null.
    const Case cases[] = {
        {"", "序章_序章"},
        {"序章_序章", "第一章_初见成谜"},
        {"第一章_初见成谜", "第一章_曾是水蛇"},
        {"第一章_曾是水蛇", "第一章_少时苦难"},
        {"第一章_少时苦难", "第一章_少时苦难"},
        {"无此章节", nullptr},
    };
    RulesHarness rules;
    rules.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        const SectionData* next = rules->GetNextSection(std::string(c.after));
        if (!c.next) {
            EXPECT_EQ(next, nullptr);
            continue;
        }
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->SectionTitle(), c.next);
    }
    // No value at all is treated like the empty title.
    EXPECT_EQ(rules->GetNextSection(std::nullopt)->SectionTitle(), "序章_序章");
}

// Indexes that run past a chapter's list or the list of chapters name no section.
TEST(LocalServerServiceStoryTest, ANextSectionOutsideItsListIsNone) {
    RulesHarness rules;
    // The next section is found by index, not by searching on from the title. After 甲_一, index 0,
    // comes position 1 of its chapter, which is 甲_八. That section claims index 7, so its successor
    // would be position 8 in a list of two. 乙_一 claims chapter 9 where there are two chapters.
    // Both lookups must give null instead of reading past the list.
    rules.WriteAsset("Data/Common/SectionData.json", R"({"Chapters": [], "CDTimeChats": [], "BgInfoChats": [], "Sections": [
        {"ChapterIndex": 0, "ChapterTitle": "甲", "SectionTitle": "甲_一", "SectionIndex": 0},
        {"ChapterIndex": 0, "ChapterTitle": "甲", "SectionTitle": "甲_八", "SectionIndex": 7},
        {"ChapterIndex": 9, "ChapterTitle": "乙", "SectionTitle": "乙_一", "SectionIndex": 0}]})");
    rules.Start();
    EXPECT_EQ(rules->GetNextSection(std::string("甲_一"))->SectionTitle(), "甲_八");
    EXPECT_EQ(rules->GetNextSection(std::string("甲_八")), nullptr);
    EXPECT_EQ(rules->GetNextSection(std::string("乙_一")), nullptr);
}

TEST(LocalServerServiceStoryTest, ASectionIsUnlockedByTheCurrentOneAndThoseBefore) {
    RulesHarness rules;
    rules.Start();
    // Without a current section not even the first one counts as unlocked.
    EXPECT_FALSE(rules->UnlockedBySection("序章_序章"));
    // Setting the current section is enough: the answer follows story order up to and including
    // it, and no section has to be in the inventory.
    rules.PlayerDocument().SetCurrentSection(std::string("第一章_曾是水蛇"));
    EXPECT_TRUE(rules->UnlockedBySection("序章_序章"));
    EXPECT_TRUE(rules->UnlockedBySection("第一章_初见成谜"));
    EXPECT_TRUE(rules->UnlockedBySection("第一章_曾是水蛇"));
    EXPECT_FALSE(rules->UnlockedBySection("第一章_少时苦难"));
}

}  // namespace
