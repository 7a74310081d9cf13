// The start of the game as the executable makes it, on the shipped assets:
//   ColdBoot   from nothing to the main scene's activation in a fresh data folder (the splash
//              scene, the start-up chain of "Start" with its new save, the main scene), in turns
//              with the bare cost of reading and parsing every asset file once ("floor"):
//              "boot/floor" is the ratio, to stay at most 2. The frames step by 1/60 s as fast as
//              they run, so the splash's 3 s of game time cost only their frames. What the run
//              leaves (the save written at quit, the runtime) is cleared outside the timing.
//   IdleFrame  a frame of the main scene after the boot with nothing queued: its time against a
//              60 Hz frame (under 1 %, 167 us) and "allocs", heap allocations per frame, which
//              must stay 0.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/BenchAllocations.h"
#include "bench/BenchFolder.h"
#include "data/story/AllGameData.h"
#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneList.h"
#include "services/save/DatabaseService.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60;
const std::filesystem::path kAssets = QUILLAN_SOURCE_DIR "/assets";

// Every asset file read and parsed as JSON; the number of values, so the parse cannot be left out.
size_t ReadAndParseEveryAsset() {
    size_t values = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        values += nlohmann::json::parse(text.str()).size();
    }
    return values;
}

// One run of the game in a data folder of its own, as the executable starts it.
class Game {
public:
    Game() : folder_("quillan-boot-bench") {
        engine::DataFolder::SetPath(folder_.Path());
        engine::Resources::Instance().SetRoot(kAssets);
        runtime_ = std::make_unique<engine::Runtime>(1);
        if (!runtime_->GetSceneLoader().Load(engine::SceneList::Read(engine::Resources::Instance()).First())) {
            throw std::runtime_error("the first scene does not load");
        }
    }
    // Quits as the executable does, and lets go of what the run made.
    ~Game() {
        runtime_->RequestQuit();
        runtime_.reset();
        Vantor::Quillan::DatabaseService::Install(nullptr);
        Vantor::Quillan::AllGameData::Install(nullptr);
        engine::DataFolder::ResetPath();
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void UntilMainScene() {
        for (int frame = 0; frame < 2000; ++frame) {
            if (runtime_->ActiveScene().Name() == "Main") return;
            runtime_->RunFrame(kFrame);
        }
        throw std::runtime_error("the boot did not reach the main scene");
    }
    engine::Runtime& Runtime() { return *runtime_; }

private:
    benchsupport::BenchFolder folder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

double Milliseconds(Clock::duration spent) { return std::chrono::duration<double, std::milli>(spent).count(); }

void ColdBoot(benchmark::State& state) {
    engine::Log::SetLowestSeverity(engine::LogSeverity::Error);
    Clock::duration floor{};
    Clock::duration boot{};
    for (auto _ : state) {
        const Clock::time_point parse = Clock::now();
        benchmark::DoNotOptimize(ReadAndParseEveryAsset());
        floor += Clock::now() - parse;

        const Clock::time_point start = Clock::now();
        auto game = std::make_unique<Game>();
        game->UntilMainScene();
        boot += Clock::now() - start;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = Milliseconds(floor) / runs;
    state.counters["boot_ms"] = Milliseconds(boot) / runs;
    state.counters["boot/floor"] = Milliseconds(boot) / Milliseconds(floor);
}
BENCHMARK(ColdBoot)->Unit(benchmark::kMillisecond)->Iterations(10);

void IdleFrame(benchmark::State& state) {
    engine::Log::SetLowestSeverity(engine::LogSeverity::Error);
    Game game;
    game.UntilMainScene();
    // Past the scene change and the first answers of the rules.
    for (int frame = 0; frame < 120; ++frame) game.Runtime().RunFrame(kFrame);
    const uint64_t before = benchsupport::allocations.load();
    const Clock::time_point start = Clock::now();
    for (auto _ : state) game.Runtime().RunFrame(kFrame);
    const double frameMs = Milliseconds(Clock::now() - start) / static_cast<double>(state.iterations());
    benchsupport::ReportAllocations(state, before);
    state.counters["of_60Hz_frame_%"] = 100 * frameMs / (1000 * kFrame);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
