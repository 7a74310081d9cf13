// One step of the story as the chat box makes it, over a new save in a temporary folder (the
// writer held, so only the main thread's share is measured):
//   BM_SaveCurrentNode            the request through the hub's server service (the request
//                                 queue), drained by the local host's frame: the rules move the
//                                 cursor along a 20-node section, hand the player to the save
//                                 service (a snapshot of its JSON text), push its change set to a
//                                 client copy and answer
//   BM_DocumentChangeAndUpdate    the bare part of it: the two cursor fields set on the document
//                                 and the save service's Update
// Each reports its heap allocations per request ("allocs").

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchAllocations.h"
#include "bench/BenchFolder.h"
#include "data/documents/PlayerMessage.h"
#include "data/story/AllGameData.h"
#include "engine/device/SystemLocale.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "framework/loading/DataManager.h"
#include "framework/localization/Language.h"
#include "framework/localization/Localization.h"
#include "services/network/NetworkCore.h"
#include "services/save/DatabaseService.h"
#include "services/save/SaveEncryption.h"
#include "services/server/LocalServer.h"
#include "services/server/LocalServerService.h"
#include "services/server/ServerServiceWrapper.h"
#include "services/startup/TimeService.h"

namespace serverbench {

using namespace Vantor::Quillan;

constexpr int kNodes = 20;
constexpr int32_t kFirstGuid = 5001;

std::string Id(int node) { return "\"N" + std::to_string(node) + "\""; }

// A section of kNodes lines in a ring, each the only child of the one before.
void WriteStory(const benchsupport::BenchFolder& assets) {
    std::string nodes;
    std::string children;
    std::string index;
    for (int i = 0; i < kNodes; ++i) {
        const int32_t guid = kFirstGuid + i;
        const std::string separator = i ? ", " : "";
        nodes += separator + Id(i) + R"(: {"GUID": )" + std::to_string(guid) + R"(, "id": )" + Id(i) + "}";
        children += separator + Id(i) + ": [" + Id((i + 1) % kNodes) + "]";
        index += separator + "\"" + std::to_string(guid) + R"(": {"NodeGUID": )" + std::to_string(guid) +
                 R"(, "SectionID": 0, "PassageID": 0, "NodeID": )" + Id(i) + "}";
    }
    assets.Write("Dialogue/Story/Ring.json",
                 R"({"firstNodeId": "N0", "nodeDictionary": {)" + nodes + R"(}, "parentChild": {)" + children + "}}");
    assets.Write("Dialogue/sectionList.json",
                 R"({"sectionList": [{"index": 0, "path": "Story/Ring", "title": "Ring", "passageList": []}]})");
    assets.Write("Dialogue/NodeIndentify.json", R"({"nodeIdentifyDictionary": {)" + index + "}}");
    assets.Write("Dialogue/Language-CHS.json", R"({"Values": []})");
    assets.Write("Data/Client/Languages_Key.json", R"({"Keys": []})");
    assets.Write("Data/Client/Languages_CHS.json", R"({"Values": []})");
}

// A preference file with nothing in it, so the store has nothing to report.
std::filesystem::path EmptyPreferences(const benchsupport::BenchFolder& folder) {
    folder.Write("Preferences.json", "{}");
    return folder.Path() / "Preferences.json";
}

// The rules over the fixture tables, the ring and a new save, behind the local host.
class Game {
public:
    Game() {
        std::filesystem::copy(QUILLAN_FIXTURES_DIR "/GameData/Data", assets_.Path() / "Data",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(assets_.Path() / "Data/Local");
        std::filesystem::copy_file(QUILLAN_SOURCE_DIR "/assets/Data/Local/NewUserData.json",
                                   assets_.Path() / "Data/Local/NewUserData.json");
        WriteStory(assets_);
        preferences_.SetInt(Vantor::Localization::kLanguagePreferenceKey, static_cast<int>(Vantor::Language::CHS));
        localization_ = std::make_unique<Vantor::Localization>(
            preferences_, engine::SystemLocale{engine::SystemLanguage::Chinese, ""}, data_, resources_);
        story_ = std::make_unique<AllGameData>(resources_, *localization_);
        if (!gameData_.Init(data_)) throw std::runtime_error("the fixture tables did not load");
        DatabaseService::Settings settings;
        settings.folder = save_.Path();
        settings.encryption = std::make_shared<const SaveEncryption>(std::vector<std::uint8_t>(32, 0x5A),
                                                                     std::vector<std::uint8_t>(16, 0xA5), true);
        settings.data = &data_;
        database_ = std::make_unique<DatabaseService>(std::move(settings));
        runtime_.CreateObject("ServerManager").Attach<TimeService>();

        // The pushed change sets travel in the network core's buffers, as in the game.
        NetworkCore::Instance().Init();
        rules_.SetServices({database_.get(), &gameData_, story_.get()});
        LocalServer::Parts parts;
        parts.service = &rules_;
        parts.hub = &hub_;
        parts.createRequestQueue = [this](ILocalServerService& rules) -> std::shared_ptr<IRequestQueue> {
            return ServerServiceWrapper::Install(rules.Requests(), hub_);
        };
        host_ = std::make_unique<LocalServer>(NetworkCore::Instance(), std::move(parts));
        host_->Init();
        rules_.BeginGame();
        database_->Worker().WaitUntilIdle();
        database_->Worker().Hold();
        // A client copy, as the screens keep.
        pushes_ = hub_.PushPlayerDataEvent().SubscribeScoped([this](Vantor::MessageBuffer& buffer) { copy_.Deserialize(buffer); });
        for (int i = 0; i < kNodes; ++i) {
            const Node* node = story_->GetNodeById(kFirstGuid + i);
            nodes_.push_back(std::shared_ptr<Node>(std::shared_ptr<void>(), const_cast<Node*>(node)));
        }
    }
    ~Game() {
        database_->Worker().Release();
        host_->Shutdown();
    }

    void SaveCurrentNode(int step) {
        hub_.ServerService()->SaveCurrentNode(nodes_[static_cast<size_t>(step % kNodes)]);
        host_->Update();
    }
    Player& PlayerDocument() { return *rules_.GetPlayer(); }
    DatabaseService& Save() { return *database_; }
    const PlayerMessage& Copy() const { return copy_; }

private:
    benchsupport::BenchFolder assets_{"quillan-serverbench"};
    benchsupport::BenchFolder save_{"quillan-serverbench"};
    engine::Resources resources_{engine::PosixFileSystem::Shared(), assets_.Path()};
    Vantor::DataManager data_{Vantor::DataManager::FileFormat::Json, &resources_};
    engine::PreferenceStore preferences_{engine::PosixFileSystem::Shared(), EmptyPreferences(assets_)};
    std::unique_ptr<Vantor::Localization> localization_;
    std::unique_ptr<AllGameData> story_;
    GameDataSet gameData_;
    std::unique_ptr<DatabaseService> database_;
    engine::Runtime runtime_{1};
    ClientService hub_;
    LocalServerService rules_;
    std::unique_ptr<LocalServer> host_;
    PlayerMessage copy_;
    engine::ScopedSubscription pushes_;
    std::vector<std::shared_ptr<Node>> nodes_;
};

void BM_SaveCurrentNode(benchmark::State& state) {
    Game game;
    int step = 0;
    for (int warm = 0; warm < kNodes; ++warm) game.SaveCurrentNode(step++);
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) game.SaveCurrentNode(step++);
    benchsupport::ReportAllocations(state, before);
    if (game.Copy().CurrentNode() != kFirstGuid + (step - 1) % kNodes) state.SkipWithError("the cursor did not move");
}
BENCHMARK(BM_SaveCurrentNode)->Unit(benchmark::kMicrosecond);

void BM_DocumentChangeAndUpdate(benchmark::State& state) {
    Game game;
    Player& player = game.PlayerDocument();
    int step = 0;
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) {
        player.SetCurrentNode(kFirstGuid + step % kNodes);
        player.SetNextNode(kFirstGuid + (step + 1) % kNodes);
        game.Save().Update(player);
        ++step;
    }
    benchsupport::ReportAllocations(state, before);
}
BENCHMARK(BM_DocumentChangeAndUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace serverbench

BENCHMARK_MAIN();
