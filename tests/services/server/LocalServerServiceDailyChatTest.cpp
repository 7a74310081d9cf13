/*
 * Sets the clock, the section, the saved weather or the birthday, asks for a daily chat and checks
 * which one starts. Greetings, weather chats and congratulations mark the asking companion's day,
 * even when nothing fits; welcomes on entering or coming back mark nothing and stay silent
 * instead. The loops over the marking kinds that set the flag back do so in the player document,
 * then sync it and clear the recorder, so that the lines checked are those of the one call. Some
 * tests rewrite the daily chat table before the start to narrow the choice to their own rows.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/RulesHarness.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using engine::DateTime;
using rulestest::Lines;
using rulestest::RulesHarness;
using namespace Vantor::Quillan;

constexpr const char* kPush = "PushPlayerData";

// A daily chat that starts: it runs by itself, and the row's companion speaks.
Lines Started(const char* npc = "Lead") {
    // The default suits the rows spoken by the lead. No state push is expected, since a daily chat
    // keeps no search record.
    return {kPush, std::string("ReplyStartChat(npcType=") + npc + ", autoSkip=True)", kPush,
            "ReplySaveCurrentNode(result=Success)"};
}

// A day with nothing of a kind to say: only the flag goes out.
const Lines kMarked = {kPush};

// Puts a month, day and time into the year 2000. The cases run in 2023, 2024 and 2025, so that
// year takes no part in the match; as a leap year it also lets 29 February be written.
nlohmann::ordered_json Range(const char* start, const char* end) {
    return {{"Start", std::string("2000-") + start}, {"End", std::string("2000-") + end}};
}

// Here the date is a filler and the time of day counts. The end is the day's last second, so a row
// with this window fits at every time the cases use.
nlohmann::ordered_json AllDay() { return nlohmann::ordered_json::array({Range("01-01T00:00:00", "01-01T23:59:59")}); }

std::string Told(RulesHarness& rules) { return rules.SectionOf(rules.Recorder().player.CurrentNode()); }

// The daily chats of the fixture tables, and those the tests below write.
const std::vector<std::string>& AllChats() {
    // Decides which titles have a section to start. A title that a table names but this list lacks
    // can still be chosen, and then fails to start.
    static const std::vector<std::string> chats = {
        "Greet_Lead_WeekDays_Morning", "Greet_Lead_Weekend_Morning", "Greet_Lead_WeekDays_Early",
        "Greet_Lead_Weekend_Early", "Weather_Lead_Sunny", "Weather_Lead_Sunny_Summer", "Weather_Pet_Sunny",
        "Weather_March", "Weather_Midsummer", "Weather_Year", "Weather_December", "Weather_Leap",
        "Congrat_Birthday_Lead", "Congrat_Birthday_Pet", "Congrat_NewYearsDay", "Congrat_SpringFestival",
        "Congrat_SpringFestival_Pet", "Congrat_DragonBoat", "Enter_Lead_Morning", "Enter_Pet", "Back_Lead_1",
        "Back_Lead_2", "Back_Pet",
    };
    return chats;
}

// The chapter comes from the section's part before the underscore, here "序章", which is what the
// rows' ChapterTitle is compared with. Tests that need another chapter, or none, set the section
// again afterwards.
void StartWithChats(RulesHarness& rules, const std::set<std::string>& leftOut = {}) {
    std::vector<std::string> chats;
    for (const std::string& chat : AllChats()) {
        if (!leftOut.contains(chat)) chats.push_back(chat);
    }
    rules.AddChats(chats);
    rules.Start();
    rules.PlayerDocument().SetCurrentSection(std::string("序章_序章"));
}

// A greeting fits its companion, its chapter, the kind of day and its window, both ends
// included; a day without one is marked as greeted all the same.
TEST(LocalServerServiceDailyChatTest, AGreetingFitsItsKindOfDayAndItsWindowBothEndsIncluded) {
    struct Case {
        const char* what;
        DateTime now;
        const char* told;  // empty: none fits
        const char* section = "序章_序章";
    };
    // With a window from 07:00:00 to 10:00:00, both 07:00:00 and 10:00:00 are greeted, while
    // 06:59:59 and 10:00:01 are not. The Sunday has the right time and kind of day, so the empty
    // section alone keeps its greeting away.
    const Case cases[] = {
        {"a Saturday at 08:00", DateTime(2024, 3, 9, 8, 0, 0), "Greet_Lead_Weekend_Early"},
        {"a Monday at 08:00", DateTime(2024, 3, 4, 8, 0, 0), "Greet_Lead_WeekDays_Early"},
        {"a Friday at the window's start", DateTime(2024, 3, 8, 7, 0, 0), "Greet_Lead_WeekDays_Early"},
        {"a Monday at its end", DateTime(2024, 3, 4, 10, 0, 0), "Greet_Lead_WeekDays_Early"},
        {"a Monday a second after it", DateTime(2024, 3, 4, 10, 0, 1), ""},
        {"a Monday a second before it", DateTime(2024, 3, 4, 6, 59, 59), ""},
        {"a Sunday at 08:00 outside any chapter", DateTime(2024, 3, 10, 8, 0, 0), "", ""},
    };
    RulesHarness rules;
    rules.EditAsset("Data/Common/DailyChatData.json", [](nlohmann::ordered_json& table) {
        // The title doubles as the row's id and must be one of AllChats, or the greeting would
        // have no section to start.
        const auto greeting = [](const char* title, const char* week) {
            return nlohmann::ordered_json{{"Id", title},
                                          {"TimeRange", {Range("01-01T07:00:00", "01-01T10:00:00")}},
                                          {"Week", week},
                                          {"Title", title},
                                          {"NpcType", "Lead"},
                                          {"Weight", 1.0},
                                          {"ChapterTitle", "序章"}};
        };
        // Replaces the fixture's greetings altogether. One row for each kind of day leaves a
        // single candidate, so the told chat can be named exactly in spite of the weights.
        table["GreetChats"] = {greeting("Greet_Lead_WeekDays_Early", "WeekDays"),
                               greeting("Greet_Lead_Weekend_Early", "Weekend")};
    });
    StartWithChats(rules);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules.Clock().SetNow(c.now);
        rules.PlayerDocument().SetCurrentSection(std::string(c.section));
        // The flag starts out false in every case, so the true value checked below can come from
        // this call alone.
        rules.PlayerDocument().NpcAction().SetIsGreetChat(false);
        rules->SyncPlayer();
        rules.Recorder().Clear();

        rules->LoadDailyChat(ENPCType::Lead, DailyChatType::Greet);

        // The first character of told is tested: an empty string begins with its terminator, which
        // counts as false.
        EXPECT_EQ(rules.Recorder().Lines(), *c.told ? Started() : kMarked);
        if (*c.told) {
            EXPECT_EQ(Told(rules), c.told);
        }
        EXPECT_TRUE(rules.Recorder().player.NpcAction().IsGreetChat());
        // The mark belongs to the companion that asked; the pet's day stays open.
        EXPECT_FALSE(rules.Recorder().player.PetAction().IsGreetChat());
    }
}

TEST(LocalServerServiceDailyChatTest, AGreetingWithoutItsSectionFailsAndLeavesTheDayOpen) {
    RulesHarness rules;
    StartWithChats(rules, {"Greet_Lead_WeekDays_Morning"});
    // The clock isn't set here, so the test relies on the harness's starting time being one at
    // which the left-out title is the greeting picked.
    rules->LoadDailyChat(ENPCType::Lead, DailyChatType::Greet);
    EXPECT_EQ(rules.Recorder().Lines(),
              (Lines{kPush, "ReplyLoadChatError(message=\"ChatFile [Greet_Lead_WeekDays_Morning] Not Found!\")"}));
    // Unlike a day on which nothing fits, a failed start must not set the flag, or the companion
    // could not greet later that day.
    EXPECT_FALSE(rules.Recorder().player.NpcAction().IsGreetChat());
}

// The weather's day ranges run from the first instant of their first day to the first instant
// of their last; one that ends on 31 December covers that whole day. A range on 29 February is
// left out in a year without it.
TEST(LocalServerServiceDailyChatTest, AWeatherChatFitsItsDayRange) {
    struct Case {
        const char* weather;
        DateTime now;
        bool fits;
    };
    // March ends at 03-08T00:00:00: that instant fits and the next second doesn't. Year ends at
    // 12-31T00:00:00 and yet fits at 23:59:59, while December, ending on the 30th, gets no such
    // extra day. The leap range runs to 2 March, but in 2023 its start doesn't exist, so even 1
    // March is refused.
    const Case cases[] = {
        {"三月", DateTime(2024, 3, 1, 0, 0, 0), true},
        {"三月", DateTime(2024, 3, 7, 23, 59, 0), true},
        {"三月", DateTime(2024, 3, 8, 0, 0, 0), true},
        {"三月", DateTime(2024, 3, 8, 0, 0, 1), false},
        {"三月", DateTime(2024, 2, 29, 23, 59, 59), false},
        {"盛夏", DateTime(2024, 7, 1, 12, 0, 0), true},
        {"全年", DateTime(2024, 12, 31, 23, 59, 59), true},
        {"全年", DateTime(2023, 1, 1, 0, 0, 0), true},
        {"腊月", DateTime(2024, 12, 30, 0, 0, 0), true},
        {"腊月", DateTime(2024, 12, 30, 0, 0, 1), false},
        {"闰日", DateTime(2024, 3, 1, 12, 0, 0), true},
        {"闰日", DateTime(2023, 3, 1, 12, 0, 0), false},
    };
    const std::vector<std::pair<const char*, nlohmann::ordered_json>> rows = {
        {"March", Range("03-01T00:00:00", "03-08T00:00:00")},
        {"Midsummer", Range("06-21T00:00:00", "07-10T00:00:00")},
        {"Year", Range("01-01T00:00:00", "12-31T00:00:00")},
        {"December", Range("12-01T00:00:00", "12-30T00:00:00")},
        {"Leap", Range("02-29T00:00:00", "03-02T00:00:00")},
    };
    // Paired with rows by index: names[i] is the weather saved by a case, and rows[i] holds its
    // key and range. Both lists must keep the same order and length.
    const char* names[] = {"三月", "盛夏", "全年", "腊月", "闰日"};
    RulesHarness rules;
    rules.EditAsset("Data/Common/DailyChatData.json", [&](nlohmann::ordered_json& table) {
        // Both tables are emptied first, so each weather has a single row, and its day range alone
        // decides the outcome.
        table["WeatherChats"] = nlohmann::ordered_json::array();
        table["WeatherInfos"] = nlohmann::ordered_json::array();
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string title = std::string("Weather_") + rows[i].first;
            // The saved name is not what the chats are filed under: "三月" leads to the key March
            // here, and March leads to the row below.
            table["WeatherInfos"].push_back({{"Id", title}, {"WeatherName", names[i]}, {"Weather", rows[i].first}});
            table["WeatherChats"].push_back({{"Id", title},
                                             {"Weather", rows[i].first},
                                             {"TimeRange", AllDay()},
                                             {"DayRange", {rows[i].second}},
                                             {"Title", title},
                                             {"NpcType", "Lead"},
                                             {"Weight", 1.0}});
        }
    });
    StartWithChats(rules);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weather << " " << c.now.ToIsoString());
        rules.Clock().SetNow(c.now);
        // The weather is saved anew for each case, as LoadDailyChat takes it from the player and
        // not from an argument.
        rules->SaveWeather(c.weather);
        rules.PlayerDocument().NpcAction().SetIsWeatherChat(false);
        rules->SyncPlayer();
        rules.Recorder().Clear();

        rules->LoadDailyChat(ENPCType::Lead, DailyChatType::Weather);

        EXPECT_EQ(rules.Recorder().Lines(), c.fits ? Started() : kMarked);
        // Holds for both outcomes: a range that doesn't fit marks the day just as a started chat
        // does.
        EXPECT_TRUE(rules.Recorder().player.NpcAction().IsWeatherChat());
    }
}

// The weather the start-up found picks the companion's chats of that kind; a weather the table
// does not know marks the day at once; a chosen chat without its section only logs.
TEST(LocalServerServiceDailyChatTest, TheSavedWeatherPicksTheCompanionsWeatherChats) {
    // Weather_Lead_Cloudy has no section.
    RulesHarness rules;
    StartWithChats(rules);

    rules->SaveWeather("少云");
    // Nothing was cleared since the start, so this also shows that starting the rules leaves no
    // lines in the recorder. Saving the weather pushes the player once and starts no chat.
    EXPECT_EQ(rules.Recorder().Lines(), Lines{kPush});
    EXPECT_EQ(rules.Recorder().player.Weather(), "少云");

    struct Case {
        const char* weather;
        ENPCType npc;
        std::set<std::string> told;  // empty: marked without a chat
    };
    // "少云" takes the pet to a Sunny chat, because the name is first turned into a weather key.
    // "冰雹" and the empty name have no key, so they end with the mark alone.
    const Case cases[] = {
        {"晴", ENPCType::Lead, {"Weather_Lead_Sunny"}},  // in March, not the summer's
        {"少云", ENPCType::Pet, {"Weather_Pet_Sunny"}},
        {"冰雹", ENPCType::Lead, {}},
        {"", ENPCType::Lead, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weather);
        rules->SaveWeather(c.weather);
        rules.Recorder().Clear();
        rules->LoadDailyChat(c.npc, DailyChatType::Weather);
        EXPECT_EQ(rules.Recorder().Lines(), c.told.empty() ? kMarked : Started(c.npc == ENPCType::Pet ? "Pet" : "Lead"));
        if (!c.told.empty()) {
            EXPECT_TRUE(c.told.contains(Told(rules))) << Told(rules);
        }
    }

    const testsupport::CapturingLogSink log;
    rules->SaveWeather("多云");
    // The loop above has marked the lead's day. Without this reset the check at the end could not
    // show that a failed start leaves the flag alone.
    rules.PlayerDocument().NpcAction().SetIsWeatherChat(false);
    rules->SyncPlayer();
    rules.Recorder().Clear();
    rules->LoadDailyChat(ENPCType::Lead, DailyChatType::Weather);
    // Not even a push goes out, and no error reply either, where a greeting without its section
    // would send both.
    EXPECT_TRUE(rules.Recorder().Lines().empty());
    EXPECT_EQ(log.Count("WeatherChat No Weather_Lead_Cloudy"), 1u);
    EXPECT_FALSE(rules.PlayerDocument().NpcAction().IsWeatherChat());
}

// The birthday is matched as it is written; on it the festivals wait. Whichever companion asks,
// the row's companion speaks, and the asking one's day is marked.
TEST(LocalServerServiceDailyChatTest, BirthdaysAsWrittenComeBeforeFestivalsSolarAndLunar) {
    struct Case {
        const char* what;
        DateTime today;
        const char* birthday;
        ENPCType asks;
        std::set<std::string> told;  // empty: marked without a chat
    };
    // Both birthday rows are open to either companion and one is picked among them, so a case
    // accepts the two alike.
    const std::set<std::string> birthdays = {"Congrat_Birthday_Lead", "Congrat_Birthday_Pet"};
    // Month and day are compared as text without leading zeros, and the year is ignored: on 5
    // March "2001/3/5" matches and "2001/03/05" doesn't. "2001/3" lacks its day and simply matches
    // nothing. On 1 January the birthday "1999/1/1" keeps New Year's Day out, while "1999/1/2"
    // lets it through. The Spring Festival is the first day of the first lunar month, 29 January
    // in 2025; the Dragon Boat Festival is the fifth of the fifth, 10 June in 2024.
    const Case cases[] = {
        {"a birthday written 2001/3/5", DateTime(2024, 3, 5, 9, 0, 0), "2001/3/5", ENPCType::Lead, birthdays},
        {"written 2001/03/05 it never matches", DateTime(2024, 3, 5, 9, 0, 0), "2001/03/05", ENPCType::Lead, {}},
        {"a birthday on New Year's Day", DateTime(2024, 1, 1, 9, 0, 0), "1999/1/1", ENPCType::Pet, birthdays},
        {"New Year's Day", DateTime(2024, 1, 1, 9, 0, 0), "1999/1/2", ENPCType::Lead, {"Congrat_NewYearsDay"}},
        {"New Year's Day without a birthday", DateTime(2024, 1, 1, 9, 0, 0), "", ENPCType::Lead, {"Congrat_NewYearsDay"}},
        {"a birthday cut short", DateTime(2024, 3, 5, 9, 0, 0), "2001/3", ENPCType::Lead, {}},
        {"the Spring Festival of 2025", DateTime(2025, 1, 29, 9, 0, 0), "", ENPCType::Pet,
         {"Congrat_SpringFestival", "Congrat_SpringFestival_Pet"}},
        {"the Dragon Boat Festival of 2024", DateTime(2024, 6, 10, 9, 0, 0), "", ENPCType::Pet, {"Congrat_DragonBoat"}},
        {"the day after it", DateTime(2024, 6, 11, 9, 0, 0), "", ENPCType::Pet, {}},
    };
    RulesHarness rules;
    StartWithChats(rules);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules.Clock().SetNow(c.today);
        Player& player = rules.PlayerDocument();
        player.SetBirthday(std::string(c.birthday));
        // Both flags are reset, because both are checked after each call and the previous case may
        // have set either.
        player.NpcAction().SetIsCongratulateChat(false);
        player.PetAction().SetIsCongratulateChat(false);
        rules->SyncPlayer();
        rules.Recorder().Clear();

        rules->LoadDailyChat(c.asks, DailyChatType::Congratulate);

        if (c.told.empty()) {
            EXPECT_EQ(rules.Recorder().Lines(), kMarked);
        } else {
            const std::string told = Told(rules);
            EXPECT_TRUE(c.told.contains(told)) << told;
            // The speaker is read from the told title, not from who asked: Congrat_DragonBoat is
            // asked for by the pet and spoken by the lead.
            EXPECT_EQ(rules.Recorder().Lines(), Started(told.ends_with("_Pet") ? "Pet" : "Lead"));
        }
        const PlayerMessage& copy = rules.Recorder().player;
        // Exactly one of the two flags may be set, and it is the asking companion's, whoever
        // spoke.
        EXPECT_EQ(copy.NpcAction().IsCongratulateChat(), c.asks == ENPCType::Lead);
        EXPECT_EQ(copy.PetAction().IsCongratulateChat(), c.asks == ENPCType::Pet);
    }
}

// Welcomes on entering fit the lead's window and chapter, the pet's at any hour and in any
// chapter; coming back, any of the companion's. Neither marks the day, nor answers when nothing
// fits.
TEST(LocalServerServiceDailyChatTest, EnteringAndComingBackAreTheCompanionsWelcomes) {
    RulesHarness rules;
    // Leaves the lead one welcome that starts and one that can't, which the loop at the end of the
    // test needs.
    StartWithChats(rules, {"Back_Lead_2"});
    struct Case {
        const char* what;
        DateTime now;
        const char* section;
        ENPCType npc;
        DailyChatType kind;
        const char* told;  // empty: nothing at all
    };
    // The same missing chapter silences the lead and leaves the pet free to speak, even at 03:00.
    // Both has no welcome of its own, and 9 is a value outside the named kinds; neither brings any
    // answer.
    const Case cases[] = {
        {"the lead in the morning", DateTime(2024, 3, 5, 10, 0, 0), "序章_序章", ENPCType::Lead, DailyChatType::EnterGame,
         "Enter_Lead_Morning"},
        {"the lead in no chapter", DateTime(2024, 3, 5, 10, 0, 0), "", ENPCType::Lead, DailyChatType::EnterGame, ""},
        {"the pet in no chapter at night", DateTime(2024, 3, 5, 3, 0, 0), "", ENPCType::Pet, DailyChatType::EnterGame,
         "Enter_Pet"},
        {"the pet back", DateTime(2024, 3, 5, 3, 0, 0), "", ENPCType::Pet, DailyChatType::BackGame, "Back_Pet"},
        {"neither companion", DateTime(2024, 3, 5, 10, 0, 0), "序章_序章", ENPCType::Both, DailyChatType::BackGame, ""},
        {"no kind of daily chat", DateTime(2024, 3, 5, 10, 0, 0), "序章_序章", ENPCType::Lead, DailyChatType(9), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rules.Clock().SetNow(c.now);
        rules.PlayerDocument().SetCurrentSection(std::string(c.section));
        rules->SyncPlayer();
        rules.Recorder().Clear();
        rules->LoadDailyChat(c.npc, c.kind);
        // A welcome that doesn't fit leaves no line at all, not even the push that marks a day for
        // the other kinds.
        EXPECT_EQ(rules.Recorder().Lines(), *c.told ? Started(c.npc == ENPCType::Pet ? "Pet" : "Lead") : Lines{});
        if (*c.told) {
            EXPECT_EQ(Told(rules), c.told);
        }
    }

    // Of the lead's two, the one without its section only logs; the other starts.
    const testsupport::CapturingLogSink log;
    std::set<std::string> told;
    size_t unanswered = 0;
    // The pick is random, so it is repeated until both rows are as good as sure to come up. Were
    // they equally likely, 30 tries would miss one of them about once in 500 million runs.
    for (int attempt = 0; attempt < 30; ++attempt) {
        rules.Recorder().Clear();
        rules->LoadDailyChat(ENPCType::Lead, DailyChatType::BackGame);
        if (rules.Recorder().Lines().empty()) {
            // Silence means that Back_Lead_2 was picked, since Back_Lead_1 would have started.
            ++unanswered;
        } else {
            told.insert(Told(rules));
        }
    }
    EXPECT_EQ(told, std::set<std::string>{"Back_Lead_1"});
    EXPECT_GT(unanswered, 0u);
    // Ties each silent attempt to one log entry: nothing fails without a trace, and no entry is
    // written for a chat that started.
    EXPECT_EQ(log.Count("BackGame No Back_Lead_2"), unanswered);
    const PlayerMessage& copy = rules.Recorder().player;
    // After all the welcomes above, the lead's three daily flags are still unset in the player
    // last sent out.
    EXPECT_FALSE(copy.NpcAction().IsGreetChat() || copy.NpcAction().IsWeatherChat() || copy.NpcAction().IsCongratulateChat());
}

}  // namespace
