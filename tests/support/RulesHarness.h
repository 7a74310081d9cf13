#pragma once
// RulesHarness: the rules service with everything it works on of its own, for the tests of the
// rule families. The assets sit in a temporary folder: the fixture tables (tests/fixtures/GameData),
// the shipped new-player template and a small story graph written from node lists; the save goes
// to another temporary folder. The wall clock is fake, the random source seeded, and the frames
// of the runtime (which carries the TimeService on an object kept across scene loads) advance
// only when the test says. Every reply and push of the harness's own hub is recorded in order,
// the pushes applied to client copies of the documents (HubRecorder).
//
//     RulesHarness rules;                                     // 2024-03-05 10:00 local
//     rules.AddSection("Chat_Hello", {{7001, TextType::Model, {7002}}, {7002}});  // before Start
//     rules.Start();                                          // Init and BeginGame, then the
//                                                             // record cleared
//     rules->SaveCurrentNode(rules.NodeOf(1002));
//     EXPECT_EQ(rules.Recorder().Lines(), (Lines{"PushPlayerData", "ReplySaveCurrentNode(result=Success)"}));
//     EXPECT_EQ(rules.Recorder().player.NextNode(), 1003);
//     rules.Advance(engine::TimeSpan::FromHours(1));          // the clock and the frames together
//
// A chat the rules start is a section too: AddChats({"CDTime_1"}) before Start, and after the
// start SectionOf(rules.Recorder().player.CurrentNode()) names the chat told.
//
// Joined to a screen (ScreenFixture's game side), it runs on the screen's runtime and answers
// through the game's own hub, and its story graph is the game's (AllGameData::Instance) while it
// lives.
//
// The default story (DefaultStory) has the fixture's four main sections, "第一章_曾是水蛇" without
// a node file, and the section "Kinds" of nodes whose children are each kind a cursor meets.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/story/AllGameData.h"
#include "data/story/TextType.h"
#include "data/tables/GameDataSet.h"
#include "data/tables/Reward.h"
#include "engine/core/List.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/time/ScopedWallClock.h"
#include "framework/loading/DataManager.h"
#include "framework/localization/Localization.h"
#include "services/client/ClientService.h"
#include "services/save/DatabaseService.h"
#include "services/server/LocalServerService.h"
#include "tests/support/HubRecorder.h"
#include "tests/support/TempFolder.h"

namespace rulestest {

using Lines = std::vector<std::string>;

// Each reward of the list as "<item type> <item id> <amount>": "Gold Gold 10".
Lines Described(const engine::List<std::shared_ptr<Vantor::Quillan::Reward>>& rewards);

// A node of a story section: its GUID (its id is "N<GUID>"), kind, children and whether it ends
// its passage, its line (in the section's text file) and its animation. An unindexed node is in its section's graph but not in
// the GUID index.
struct StoryNode {
    int32_t guid = 0;
    Vantor::Quillan::TextType type = Vantor::Quillan::TextType::Model;
    std::vector<int32_t> children = {};
    bool passageEnd = false;
    bool indexed = true;
    std::string text = {};
    std::string animation = {};
};

class RulesHarness {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr uint64_t kSeed = 20240305;

    // What a harness joined to a screen shares with it; each left null is the harness's own.
    struct Joined {
        engine::Runtime* runtime = nullptr;
        Vantor::Quillan::ClientService* hub = nullptr;
        // The story graph becomes AllGameData::Instance from Start until the harness goes.
        bool installStory = false;
    };

    // now: a local clock reading (kind Unspecified) in the time zone +08:00.
    explicit RulesHarness(engine::DateTime now = engine::DateTime(2024, 3, 5, 10, 0, 0)) : RulesHarness(now, Joined{}) {}
    RulesHarness(engine::DateTime now, Joined joined);
    ~RulesHarness();
    RulesHarness(const RulesHarness&) = delete;
    RulesHarness& operator=(const RulesHarness&) = delete;

    // Before Start. A section of the story: the first node is where it starts; with no nodes it
    // is listed but has no node file.
    void AddSection(const std::string& title, std::vector<StoryNode> nodes);
    // Before Start. Chat sections of two nodes each, a line and the one after it, their first
    // GUIDs 50000, 50010, ... in the order added; a title already in the story is left as it is.
    void AddChats(const std::vector<std::string>& titles);
    // Writes an asset, replacing a fixture table or the template ("Data/Common/SectionData.json").
    void WriteAsset(const std::string& path, const std::string& text) const;
    // Changes an asset in place, a fixture table say ("Data/Common/BookData.json").
    void EditAsset(const std::string& path, const std::function<void(nlohmann::ordered_json&)>& edit) const;
    // Copies the repository's shipped asset of that path over the fixture's.
    void UseShippedAsset(const std::string& path) const;

    // Writes the story, then Init; with beginGame, BeginGame too. The record is cleared after.
    void Start(bool beginGame = true);

    Vantor::Quillan::LocalServerService& Rules() { return rules_; }
    Vantor::Quillan::LocalServerService* operator->() { return &rules_; }
    Vantor::Quillan::Player& PlayerDocument() { return *rules_.GetPlayer(); }
    Vantor::Quillan::Inventory& InventoryDocument() { return *rules_.GetInventory(); }
    Vantor::Quillan::State& StateDocument() { return *rules_.GetState(); }
    Vantor::Quillan::AllGameData& Story() { return *storyGraph_; }
    Vantor::Quillan::GameDataSet& GameData() { return gameData_; }
    Vantor::Quillan::DatabaseService& Save() { return *database_; }
    Vantor::Quillan::ClientService& Hub() { return hub_; }
    testsupport::HubRecorder& Recorder() { return recorder_; }
    engine::Runtime& Runtime() { return runtime_; }
    engine::ScopedWallClock& Clock() { return clock_; }
    const testsupport::TempFolder& SaveFolder() const { return saveFolder_; }

    // The story graph's node, as the chat box sends it; null for a GUID the graph lacks.
    std::shared_ptr<Vantor::Quillan::Node> NodeOf(int32_t guid);

    // The title of the story section that holds the node; empty when none does.
    std::string SectionOf(int32_t guid) const;

    // One frame of kFrame, the clock moving with it.
    void Frame();
    // The clock and the runtime's real time move on together, a frame at most step long at a time.
    void Advance(engine::TimeSpan span, engine::TimeSpan step = engine::TimeSpan::FromMinutes(1));

    // The story every harness starts with.
    static const std::vector<std::pair<std::string, std::vector<StoryNode>>>& DefaultStory();

private:
    void WriteStory() const;
    // The section's lines in the harness's language (Chinese), when it has any.
    void WriteTexts(const std::string& path, const std::vector<StoryNode>& nodes) const;

    testsupport::TempFolder assets_;
    testsupport::TempFolder saveFolder_;
    engine::Resources resources_;
    Vantor::DataManager data_;
    engine::PreferenceStore preferences_;
    std::unique_ptr<Vantor::Localization> localization_;
    std::unique_ptr<Vantor::Quillan::AllGameData> story_;
    // story_, or the installed graph once it was handed over.
    Vantor::Quillan::AllGameData* storyGraph_ = nullptr;
    bool installStory_ = false;
    Vantor::Quillan::GameDataSet gameData_;
    std::unique_ptr<Vantor::Quillan::DatabaseService> database_;
    Vantor::Quillan::ClientService ownHub_;
    Vantor::Quillan::ClientService& hub_;
    testsupport::HubRecorder recorder_{hub_};
    engine::ScopedWallClock clock_;
    std::optional<engine::Runtime> ownRuntime_;
    engine::Runtime& runtime_;
    engine::Random random_{kSeed};
    Vantor::Quillan::LocalServerService rules_;
    std::vector<std::pair<std::string, std::vector<StoryNode>>> sections_;
    int32_t nextChatGuid_ = 50000;
    bool started_ = false;
};

}  // namespace rulestest
