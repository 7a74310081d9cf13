/*
 * Asks the local rules for custom chats and checks which answer they choose, what they send out
 * and how often a word has been asked. The helpers register the answer chats, start the rules and
 * place the player in a section; the tests then call LoadCustomChat and read the recorder. The
 * search records carry over from call to call, so the order of questions decides between first,
 * common and bored answers. Tests that need a fresh start clear those records or build a new
 * harness.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "tests/support/RulesHarness.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScopedLogLevel.h"

namespace {

using engine::TimeSpan;
using rulestest::Lines;
using rulestest::RulesHarness;
using namespace Vantor::Quillan;

constexpr const char* kSection = "第一章_初见成谜";
constexpr const char* kWeather = "今天天气怎么样";
constexpr const char* kFavorChanged = "ReplyUpdateCurrencyNum(currencyType=Favor)";

// The answers of a custom chat that starts: both documents pushed, the chat box opened on the
// lead's side, the first node saved.
const Lines kStarted = {"PushPlayerData", "PushStateData", "ReplyStartChat(npcType=Lead, autoSkip=False)",
                        "PushPlayerData", "ReplySaveCurrentNode(result=Success)"};

// Every answer the fixture's custom chat table names.
std::vector<std::string> AnswerChats() {
    // The seven numbered answers are written out, and the loops add 10 ids x 2 companions x 2
    // kinds = 40, which makes 47 names. Weather, for example, gives Custom_S_Weather_Lead_First
    // and three more.
    std::vector<std::string> chats = {"NotSearch_Lead_1", "NotSearch_Lead_2", "NotSearch_Pet_1", "NotSearch_Pet_2",
                                      "Boring_Lead_1",    "Boring_Lead_2",    "Boring_Pet_1"};
    for (const char* id : {"Weather", "Food", "Tired", "Name", "Luochuan", "Snake", "Arong", "Like", "Sleep", "Hello"}) {
        for (const char* npc : {"Lead", "Pet"}) {
            for (const char* kind : {"First", "Common"}) {
                chats.push_back(std::string("Custom_S_") + id + "_" + npc + "_" + kind);
            }
        }
    }
    return chats;
}

// A name in leftOut still stands in the custom chat table but gets no chat, which is how a test
// reaches the failure of a chosen answer. The section is set after Start, on the running rules'
// own player document.
void StartInSection(RulesHarness& rules, const std::string& section = kSection, const std::set<std::string>& leftOut = {}) {
    std::vector<std::string> chats;
    for (const std::string& chat : AnswerChats()) {
        if (!leftOut.contains(chat)) chats.push_back(chat);
    }
    rules.AddChats(chats);
    rules.Start();
    rules.PlayerDocument().SetCurrentSection(section);
}

// Goes by the node in the recorder's player, so it shows the chat as it was sent out and not as
// the service holds it.
std::string Told(RulesHarness& rules) { return rules.SectionOf(rules.Recorder().player.CurrentNode()); }

// The answer's kind: the told chat's name without its numbers ("Boring_Lead_2" is "Boring_Lead").
std::string KindTold(RulesHarness& rules) {
    std::string told = Told(rules);
    // Tests just the last character, so a name ending in First or Common stays whole. The cast is
    // needed because isdigit is undefined for negative char values, and the empty check protects
    // back().
    if (!told.empty() && std::isdigit(static_cast<unsigned char>(told.back()))) told.erase(told.rfind('_'));
    return told;
}

// With patience 3 and 30 minutes: the first answer, three common ones (the third starts the
// cool-down), the bored ones while it runs, then common answers again.
TEST(LocalServerServiceCustomChatTest, TheLeadTiresOfAKeywordAndComesRound) {
    // The wait passes before the question; count and total are what the lead's record must hold
    // after it.
    struct Step {
        TimeSpan wait;
        const char* kind;
        int32_t count;
        int32_t total;
    };
    // The fourth answer is still a common one, yet it puts the count back to 0 and starts the 30
    // minutes. Bored answers raise the total but leave the count at 0, and they don't prolong the
    // wait: the one at minute 29 doesn't keep minute 31 from being answered with a common chat and
    // a count of 1. The total never goes back, so the first answer doesn't return.
    const Step steps[] = {
        {TimeSpan::Zero, "Custom_S_Weather_Lead_First", 1, 1},
        {TimeSpan::Zero, "Custom_S_Weather_Lead_Common", 2, 2},
        {TimeSpan::Zero, "Custom_S_Weather_Lead_Common", 3, 3},
        {TimeSpan::Zero, "Custom_S_Weather_Lead_Common", 0, 4},
        {TimeSpan::Zero, "Boring_Lead", 0, 5},
        {TimeSpan::FromMinutes(29), "Boring_Lead", 0, 6},
        {TimeSpan::FromMinutes(2), "Custom_S_Weather_Lead_Common", 1, 7},
    };
    RulesHarness rules;
    StartInSection(rules);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.total);
        rules.Advance(step.wait);
        rules.Recorder().Clear();
        rules->LoadCustomChat(ENPCType::Lead, EChatSubject::Life, kWeather);
        EXPECT_EQ(KindTold(rules), step.kind);
        const SearchMessage& record = *rules.Recorder().state.SearchChatInfos().Get("S_Weather");
        EXPECT_EQ(record.SearchCount(), step.count);
        EXPECT_EQ(record.SearchTotalCount(), step.total);
        EXPECT_EQ(record.PetSearchTotalCount(), 0);
    }
}

// The lead's first answer to a keyword grants its favour, before the chat box opens; the pet's
// first answer grants none, and its patience is its own.
TEST(LocalServerServiceCustomChatTest, OnlyTheLeadsFirstAnswerGrantsFavour) {
    RulesHarness rules;
    StartInSection(rules);
    rules->LoadCustomChat(ENPCType::Lead, EChatSubject::Life, kWeather);
    // The favour puts its own push and reply ahead of the usual lines, so the player is pushed
    // three times in all.
    Lines firstAnswer = {"PushPlayerData", kFavorChanged};
    firstAnswer.insert(firstAnswer.end(), kStarted.begin(), kStarted.end());
    EXPECT_EQ(rules.Recorder().Lines(), firstAnswer);
    EXPECT_EQ(rules.Recorder().player.Favority(), 5);

    rules.Recorder().Clear();
    // The lead has already answered this word, but first is judged for each companion apart, so
    // the pet still gives its first answer.
    rules->LoadCustomChat(ENPCType::Pet, EChatSubject::Life, kWeather);
    EXPECT_EQ(rules.Recorder().Lines(), kStarted);
    EXPECT_EQ(Told(rules), "Custom_S_Weather_Pet_First");
    EXPECT_EQ(rules.Recorder().player.Favority(), 5);
    rules->LoadCustomChat(ENPCType::Pet, EChatSubject::Life, kWeather);
    EXPECT_EQ(Told(rules), "Custom_S_Weather_Pet_Common");

    // The pet asked first: its record starts with the lead's counts at nothing.
    rules->LoadCustomChat(ENPCType::Pet, EChatSubject::Life, "吃饭了");
    const SearchMessage& food = *rules.Recorder().state.SearchChatInfos().Get("S_Food");
    EXPECT_EQ(food.PetSearchTotalCount(), 1);
    EXPECT_EQ(food.SearchTotalCount(), 0);
    // One record serves both companions. The pet's total of 1 doesn't use up the lead's first
    // answer, because the lead's own total is still 0.
    rules->LoadCustomChat(ENPCType::Lead, EChatSubject::Life, "吃饭了");
    EXPECT_EQ(Told(rules), "Custom_S_Food_Lead_First");
}

// A word equal to a keyword's default is that keyword; any other word is searched for among the
// keywords; a keyword of a section still ahead is none.
TEST(LocalServerServiceCustomChatTest, TheWordFindsItsKeywordExactlyOrByTheSearch) {
    struct Case {
        const char* word;
        const char* section;
        const char* told;
    };
    // "今天天气" is shorter than the weather's default and so has to come through the search. "水蛇" is
    // asked in two sections: in the first it finds no keyword, in the second it finds the snake's.
    const Case cases[] = {
        {kWeather, kSection, "Custom_S_Weather_Lead_First"},
        {"今天天气", kSection, "Custom_S_Weather_Lead_First"},
        {"吃饭了", kSection, "Custom_S_Food_Lead_First"},
        {"名字", kSection, "Custom_S_Name_Lead_First"},
        // A default wins over the search, which would find the food's keyword "吃饭".
        {"吃饭", kSection, "Custom_S_Like_Lead_First"},
        {"xyz", kSection, "NotSearch_Lead"},
        {"水蛇", kSection, "NotSearch_Lead"},
        {"水蛇", "第一章_曾是水蛇", "Custom_S_Snake_Lead_First"},
        {"你以前真的是水蛇吗", "第一章_少时苦难", "Custom_S_Snake_Lead_First"},
    };
    RulesHarness rules;
    // The table is edited before StartInSection, which starts the rules.
    rules.EditAsset("Data/Common/CustomChatData.json", [](nlohmann::ordered_json& table) {
        table["SearchWords"].push_back({{"Id", "Word_Exact"}, {"ChatWorld", "RealWorld"}, {"DefaultSearch", "吃饭"},
                                        {"SearchStr", "喜欢吃的"}, {"SearchId", "S_Like"}, {"PatientTimes", 3},
                                        {"PatientNeedMinutes", 30.0}, {"UseSectionTitle", false},
                                        {"SectionTitle", ""}, {"Disposition", 5}});
    });
    StartInSection(rules);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        rules.PlayerDocument().SetCurrentSection(std::string(c.section));
        // Weather and Snake are each reached by two words. With the old records left in place, the
        // second word would be told the Common chat, not the First one expected here.
        rules.StateDocument().SearchChatInfos().Clear();
        rules.Recorder().Clear();
        rules->LoadCustomChat(ENPCType::Lead, EChatSubject::Life, c.word);
        EXPECT_EQ(KindTold(rules), c.told);
        // A word without a keyword still starts one chat, a NotSearch one.
        EXPECT_EQ(rules.Recorder().Matching("ReplyStartChat").size(), 1u);
    }
}

TEST(LocalServerServiceCustomChatTest, TheChatIsLoggedWithWhatWasFound) {
    // Holds the log level at Info while the test runs, as the summary line is looked for there.
    const testsupport::ScopedLogLevel info(Vantor::LogLevel::Info);
    const testsupport::CapturingLogSink log;
    RulesHarness rules;
    StartInSection(rules);
    rules->LoadCustomChat(ENPCType::Lead, EChatSubject::World, "天气");
    rules->LoadCustomChat(ENPCType::Pet, EChatSubject::World, "xyz");
    EXPECT_EQ(log.Count("\nInput:[天气] <======> Result:Character:[Lead] , Words:[S_Weather] , WorldType:[DemonWorld] , "
                        "Chat:[Custom_S_Weather_Lead_First] , First:[True] , Boring:[False]"),
              1u);
    // The text stops before the number, since either NotSearch_Pet_1 or NotSearch_Pet_2 may be
    // picked.
    EXPECT_EQ(log.Count("\nInput:[xyz] <======> Result:Character:[Pet] , Words:[NotFound] , WorldType:[DemonWorld] , "
                        "Chat:[NotSearch_Pet_"),
              1u);
}

TEST(LocalServerServiceCustomChatTest, AChatThatCannotStartFails) {
    {
        SCOPED_TRACE("a subject without a row");
        RulesHarness rules;
        StartInSection(rules);
        rules->LoadCustomChat(ENPCType::Lead, EChatSubject::FanStory, kWeather);
        EXPECT_TRUE(rules.Recorder().Lines().empty());
        // The call ends before the word is counted, so no search record is left behind.
        EXPECT_EQ(rules.StateDocument().SearchChatInfos().Count(), 0u);
    }
    {
        SCOPED_TRACE("nobody to answer");
        RulesHarness rules;
        StartInSection(rules);
        // The word matches no keyword, and there is no NotSearch answer for Both to pick from. The
        // error names the chapter, the part of the section before the underscore.
        rules->LoadCustomChat(ENPCType::Both, EChatSubject::Life, "xyz");
        EXPECT_EQ(rules.Recorder().Lines(),
                  (Lines{"PushPlayerData", "ReplyLoadChatError(message=\"[第一章] Random CustomChat Fail!\")"}));
    }
    {
        SCOPED_TRACE("an answer without its chat");
        RulesHarness rules;
        StartInSection(rules, kSection, {"Custom_S_Weather_Lead_First"});
        rules->LoadCustomChat(ENPCType::Lead, EChatSubject::Life, kWeather);
        // Filters for the error, as this check leaves open which other lines go out before it.
        EXPECT_EQ(rules.Recorder().Matching("ReplyLoadChatError"),
                  Lines{"ReplyLoadChatError(message=\"ChatFile [Custom_S_Weather_Lead_First] Not Found!\")"});
        // Both nodes stay at 0, so no half-started chat is left in the player.
        EXPECT_EQ(rules.Recorder().player.CurrentNode(), 0);
        EXPECT_EQ(rules.Recorder().player.NextNode(), 0);
    }
}

}  // namespace
