// The chat box frame by frame. TypeLine types a line of 200 characters, one a frame (the time per
// iteration is one frame); its first frame, which starts the typewriter, is left out, so "allocs",
// heap allocations per frame (operator new is counted here), must stay 0: the shown text reuses
// its buffer. IdleFrame is a frame of an open box whose line is complete, also without
// allocations.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchAllocations.h"
#include "bench/BenchFolder.h"
#include "data/story/AllGameData.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "framework/loading/DataManager.h"
#include "framework/localization/Localization.h"
#include "framework/screens/ScreenManagerEx.h"
#include "framework/screens/ScreenStates.h"
#include "gameplay/chat/ChatViewModel.h"
#include "gameplay/companion/NPCController.h"
#include "screens/settings/SettingViewModel.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kLineLength = 200;

// A runtime with the box, a screen manager, its settings (no delay per character) and a companion controller that
// is not loading, over an empty story.
class ChatBox {
public:
    ChatBox() {
        folder_.Write("Dialogue/sectionList.json", R"({"sectionList": []})");
        folder_.Write("Dialogue/NodeIndentify.json", R"({"nodeIdentifyDictionary": {}})");
        folder_.Write("Dialogue/Language-CHS.json", R"({"Values": []})");
        folder_.Write("Data/Client/Languages_Key.json", R"({"Keys": []})");
        folder_.Write("Data/Client/Languages_CHS.json", R"({"Values": []})");
        folder_.Write("Preferences.json", "{}");
        engine::PreferenceStore::Install(
            std::make_unique<engine::PreferenceStore>(engine::PosixFileSystem::Shared(), folder_.Path() / "Preferences.json"));
        localization_ = std::make_unique<Vantor::Localization>(
            engine::PreferenceStore::Instance(), engine::SystemLocale{engine::SystemLanguage::Chinese, ""}, data_, resources_);
        Vantor::Quillan::AllGameData::Install(std::make_unique<Vantor::Quillan::AllGameData>(resources_, *localization_));

        engine::SceneObject& ui = runtime_.CreateObject("UI");
        ui.SetActiveSelf(false);
        auto& screens = ui.Attach<Vantor::ScreenManagerEx>();
        for (const std::string_view name : {Vantor::ScreenStates::MainMenu, Vantor::ScreenStates::ChatBoxMessage}) {
            auto state = std::make_shared<Vantor::ScreenState>();
            state->name = name;
            screens.screenStates.Add(std::move(state));
        }
        screens.startState = Vantor::ScreenStates::MainMenu;
        ui.SetActiveSelf(true);
        runtime_.CreateObject("NPCController").Attach<Vantor::Quillan::NPCController>().SetIsLoading(false);
        runtime_.CreateObject("Settings").Attach<Vantor::Quillan::SettingViewModel>().SetPerWordDelay(0);
        chat_ = &runtime_.CreateObject("Chat").Attach<Vantor::Quillan::ChatViewModel>();
        Frames(2);
        chat_->EnterChatViewModel(Vantor::Quillan::ENPCType::None, false);
        Frames(2);
    }
    ~ChatBox() {
        Vantor::Quillan::AllGameData::Install(nullptr);
        engine::PreferenceStore::Install(nullptr);
    }

    Vantor::Quillan::ChatViewModel& Chat() { return *chat_; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime_.RunFrame(kFrame);
    }

private:
    benchsupport::BenchFolder folder_{"quillan-chatbox-bench"};
    engine::Resources resources_{engine::PosixFileSystem::Shared(), folder_.Path()};
    Vantor::DataManager data_{Vantor::DataManager::FileFormat::Json, &resources_};
    std::unique_ptr<Vantor::Localization> localization_;
    engine::Runtime runtime_{1};
    Vantor::Quillan::ChatViewModel* chat_ = nullptr;
};

std::string Line() {
    std::string line;
    for (int i = 0; i < kLineLength; ++i) line += i % 2 ? "字" : "a";
    return line;
}

void TypeLine(benchmark::State& state) {
    ChatBox box;
    const std::string line = Line();
    uint64_t allocations = 0;
    int frames = 0;
    box.Chat().AutoShowNewWord(line);
    for (auto _ : state) {
        if (!box.Chat().IsAutoWord()) {
            state.PauseTiming();
            box.Chat().AutoShowNewWord(line);
            state.ResumeTiming();
        }
        const uint64_t before = benchsupport::allocations.load();
        box.Frames(1);
        allocations += benchsupport::allocations.load() - before;
        ++frames;
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations) / frames);
}
BENCHMARK(TypeLine);

void IdleFrame(benchmark::State& state) {
    ChatBox box;
    box.Chat().SetCurWords(Line());
    box.Chat().SkipShowWords();
    box.Frames(2);
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) box.Frames(1);
    benchsupport::ReportAllocations(state, before);
}
BENCHMARK(IdleFrame);

}  // namespace

BENCHMARK_MAIN();
