// A new save played for three days of the clock only through the requests, as the screens send
// them: the story to the end of the first chapter, with its choices and the name entry; chats;
// learning and an outing; the sign-in, the lottery and a purchase; the diary; then a restart that
// finds everything where it was.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/documents/Player.h"
#include "data/documents/State.h"
#include "engine/time/DateTime.h"
#include "framework/json/JsonExtension.h"
#include "services/client/ClientService.h"
#include "services/server/LocalServerService.h"
#include "tests/app/GameDriver.h"
#include "tests/support/HubRecorder.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using namespace Vantor::Quillan;

constexpr const char* kStartChat = "ReplyStartChat(npcType=Lead, autoSkip=False)";

class ThreeDayPlaythroughTest : public playtest::GameDriver {
protected:
    // A client copy as a JSON tree whose objects compare by their members, whatever their order
    // (the wire delivers a dictionary's entries in the order of their keys).
    template <class Copy>
    static nlohmann::json Tree(const Copy& copy) {
        return nlohmann::json::parse(Vantor::JsonExtension::ToJson(copy));
    }
    // The state's copy without what every start sets afresh.
    static nlohmann::json Lasting(const StateMessage& state) {
        nlohmann::json tree = Tree(state);
        for (auto& [id, search] : tree["SearchChatInfos"].items()) {
            search["SearchCount"] = 0;
            search["PetSearchCount"] = 0;
        }
        return tree;
    }

    // The next section unlocked and read to its end, the name entry answered as the settings
    // panel does.
    void ReadSection(engine::Runtime& runtime, testsupport::HubRecorder& recorder, const char* title) {
        recorder.Clear();
        Server().UnlockNewSection();
        Frame(runtime);
        ASSERT_EQ(recorder.player.CurrentSection(), title);
        Read(runtime, recorder, [&] {
            Server().SavePlayerSettingInfo("沧海/沧/海", "4/3/9", "Student", DateTime::Today() + TimeSpan::FromHours(8));
            Frame(runtime);
            EXPECT_EQ(recorder.Matching("ReplyRegister").size(), 1u);
            EXPECT_EQ(recorder.Matching("ReplyResetLeadActiveTime"),
                      std::vector<std::string>{"ReplyResetLeadActiveTime(result=Success)"});
            return true;
        });
        EXPECT_EQ(recorder.Matching("ReplySaveCurrentNode(result=Fail)").size(), 1u) << title;
        EXPECT_EQ(recorder.player.NextNode(), 0);
    }

    // A chat asked for, started and read to its end.
    void Chat(engine::Runtime& runtime, testsupport::HubRecorder& recorder, const std::function<void()>& ask) {
        recorder.Clear();
        ask();
        Frame(runtime);
        EXPECT_EQ(recorder.Matching("ReplyStartChat").size(), 1u);
        Read(runtime, recorder, [] { return true; });
        EXPECT_EQ(recorder.player.NextNode(), 0);
    }

    // The day's sign-in, which pays the gold of its day in the loop.
    void Sign(engine::Runtime& runtime, testsupport::HubRecorder& recorder, int32_t days, int64_t gold) {
        recorder.Clear();
        const int64_t before = recorder.player.Gold();
        Server().DailySign();
        Frame(runtime);
        const std::vector<std::string> answers = recorder.Matching("ReplyClaimDailyReward");
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_TRUE(answers[0].starts_with("ReplyClaimDailyReward(result=Success")) << answers[0];
        EXPECT_EQ(recorder.player.SignDays(), days);
        EXPECT_EQ(recorder.player.Gold(), before + gold);
    }

    // To the given time of the next day, a minute a frame.
    void NextDay(engine::Runtime& runtime, int hour) {
        const DateTime target = DateTime::Today().AddDays(1) + TimeSpan::FromHours(hour);
        Pass(runtime, target - DateTime::Now());
    }
};

TEST_F(ThreeDayPlaythroughTest, ANewSaveIsPlayedForThreeDaysAndFoundAgainAfterARestart) {
    nlohmann::json player;
    nlohmann::json inventory;
    nlohmann::json state;
    Play([&](engine::Runtime& runtime) {
        testsupport::HubRecorder recorder(ClientService::Instance());
        StartUp(runtime);

        // Day 1, Tuesday: the prologue and the first section, the name given on the way.
        ReadSection(runtime, recorder, "序章_序章");
        ReadSection(runtime, recorder, "第一章_初见成谜");
        EXPECT_EQ(recorder.player.Name(), "沧海");
        EXPECT_EQ(recorder.player.Identity(), "Student");
        EXPECT_EQ(recorder.player.FirstRegisterTime().Date(), DateTime(2024, 3, 5));
        Chat(runtime, recorder, [] { Server().LoadCustomChat(ENPCType::Lead, EChatSubject::Life, "今天天气怎么样"); });
        EXPECT_EQ(recorder.state.SearchChatInfos().Get("S_Weather")->SearchTotalCount(), 1);
        Chat(runtime, recorder, [] { Server().LoadBgInfoChat(); });
        Server().SaveNote("2024年3月5日", "今天认识了她。");
        Frame(runtime);
        Sign(runtime, recorder, 1, 100);
        recorder.Clear();
        const int32_t draws = recorder.player.WelfareInfo().DailyRestTimes();
        Server().DrawReward();
        Frame(runtime);
        ASSERT_EQ(recorder.Matching("ReplyWelfare").size(), 1u);
        EXPECT_TRUE(recorder.Matching("ReplyWelfare")[0].starts_with("ReplyWelfare(result=Success"));
        EXPECT_EQ(recorder.player.WelfareInfo().DrawTimes(), 1);
        EXPECT_EQ(recorder.player.WelfareInfo().DailyRestTimes(), draws - 1);

        // Day 2: the companions wrote about yesterday's sections; the rest of the first chapter,
        // then a book.
        NextDay(runtime, 9);
        const auto* notes = recorder.state.Notes().Find("2024年3月6日");
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ((*notes)->NoteNPCDic().Count(), 3u);
        Sign(runtime, recorder, 2, 150);
        ReadSection(runtime, recorder, "第一章_曾是水蛇");
        ReadSection(runtime, recorder, "第一章_少时苦难");
        EXPECT_TRUE(recorder.player.UnlockGameModel().UnlockedLearn());
        EXPECT_TRUE(recorder.player.UnlockGameModel().UnlockedTravel());
        EXPECT_EQ(recorder.inventory.AlbumItems().Count(), 3u);
        const int64_t gold = recorder.player.Gold();
        Server().UpdateActiveState(ActiveState::Learning, "Book_Jing_01");
        Frame(runtime);
        EXPECT_EQ(recorder.player.IsBusying(), ActiveState::Learning);
        EXPECT_EQ(recorder.player.Gold(), gold - 50);
        Pass(runtime, TimeSpan::FromHours(1));
        Server().ClaimActiveReward(ActiveState::Learning, "Book_Jing_01");
        Frame(runtime);
        EXPECT_EQ(recorder.state.Books().Get("Book_Jing_01")->Proficiency(), 10.0f);
        EXPECT_EQ(recorder.player.IsBusying(), ActiveState::None);

        // Day 3: an outing with its gift, and the story it brings home.
        NextDay(runtime, 10);
        EXPECT_EQ(recorder.state.Notes().Get("2024年3月7日")->NoteNPCDic().Count(), 2u);
        Server().UpdateActiveState(ActiveState::GoOutting, "Travel");
        Frame(runtime);
        EXPECT_EQ(recorder.state.Travels().Get("Travel")->EndTime(), DateTime::Now() + TimeSpan::FromHours(2));
        Server().GetGift();
        Frame(runtime);
        EXPECT_TRUE(recorder.state.Travels().Get("Travel")->GetGift());
        Pass(runtime, TimeSpan::FromHours(2));
        Server().ClaimActiveReward(ActiveState::GoOutting, "Travel");
        Frame(runtime);
        EXPECT_EQ(recorder.state.Travels().Count(), 0u);
        Chat(runtime, recorder, [] { Server().LoadBgInfoChat(); });
        EXPECT_EQ(recorder.player.NpcAction().TypeStory(), GoOutType::None);
        // A hair style from the shop, paid in gold; the second purchase finds it held.
        recorder.Clear();
        const int64_t purse = recorder.player.Gold();
        Server().BuyShopItem("Shop_Style_Hair_02");
        Frame(runtime);
        Server().BuyShopItem("Shop_Style_Hair_02");
        Frame(runtime);
        EXPECT_EQ(recorder.Matching("ReplyBuyShopItem"),
                  (std::vector<std::string>{
                      "ReplyBuyShopItem(result=Success, id=\"Shop_Style_Hair_02\", error=\"\")",
                      "ReplyBuyShopItem(result=AlreadyBought, id=\"Shop_Style_Hair_02\", error=\"\")"}));
        EXPECT_EQ(recorder.player.Gold(), purse - 400);
        EXPECT_TRUE(recorder.state.Clothings().ContainsKey("Style_Hair_02"));
        Server().SaveNote("2024年3月7日", "她回来了。");
        Frame(runtime);
        EXPECT_EQ(recorder.state.Notes().Get("2024年3月7日")->NoteDic().Count(), 1u);

        player = Tree(recorder.player);
        inventory = Tree(recorder.inventory);
        state = Lasting(recorder.state);
        // What was pushed is what the rules hold.
        const LocalServerService& rules = LocalServerService::Instance();
        EXPECT_EQ(player, Tree(rules.GetPlayer()->Message()));
        EXPECT_EQ(inventory, Tree(rules.GetInventory()->Message()));
    });

    const std::filesystem::path folder = *options.dataDir;
    for (const char* file : {"Player.json", "Inventory.json", "State.json", "Version.json", "Metadata.json"}) {
        EXPECT_GT(std::filesystem::file_size(folder / file), 20u) << file;
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string("_") + file))) << file;
    }

    Play([&](engine::Runtime& runtime) {
        testsupport::HubRecorder recorder(ClientService::Instance());
        StartUp(runtime);
        EXPECT_EQ(Tree(recorder.player), player);
        EXPECT_EQ(Tree(recorder.inventory), inventory);
        EXPECT_EQ(Lasting(recorder.state), state);
        EXPECT_EQ(recorder.state.Notes().Get("2024年3月5日")->NoteDic().Get(0)->Content(), "今天认识了她。");
    });
}

}  // namespace
