// One frame of a screen at rest: a companion ticking its state machine of ten states and the
// screen manager of ten states and ten panels, with no change asked for and no panel closing.
// ScreenFrame is the time of such a frame; EmptyFrame, the same runtime without the companion and
// the screens, is what the frame loop costs by itself. "allocs" is heap allocations per iteration
// (operator new is counted here) and must stay 0.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchAllocations.h"
#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/widgets/MotionGraph.h"
#include "framework/screens/CanvasSortingGroup.h"
#include "framework/screens/HierarchicalStateMachine.h"
#include "framework/screens/MachineState.h"
#include "framework/screens/ScreenManagerEx.h"

namespace {

constexpr int kStates = 10;
constexpr double kFrame = 1.0 / 60;

class BenchCompanion;

class Idle final : public Vantor::MachineState<BenchCompanion> {
public:
    using MachineState::MachineState;
    void Tick() override;
};

// A companion whose states count its frames.
class BenchCompanion final : public engine::Component {
    ENGINE_OBJECT(BenchCompanion, engine::Component)
public:
    int64_t ticks = 0;

protected:
    void OnCreated() override {
        std::vector<std::unique_ptr<Vantor::IState>> states;
        for (int i = 0; i < kStates; ++i) states.push_back(std::make_unique<Idle>(*this, machine_, "State" + std::to_string(i)));
        machine_.Init(std::move(states), "State3");
    }
    void OnFrame() override { machine_.Tick(); }

private:
    Vantor::HierarchicalStateMachine machine_{false, nullptr};
};
ENGINE_REGISTER(BenchCompanion)

void Idle::Tick() { ++Owner().ticks; }

// Ten panels, each with a sorting group and an animator; state i shows panels 0 to i.
void MakeScreen(engine::Runtime& runtime) {
    engine::SceneObject& ui = runtime.CreateObject("UI");
    ui.SetActiveSelf(false);
    auto& manager = ui.Attach<Vantor::ScreenManagerEx>();
    for (int i = 0; i < kStates; ++i) {
        engine::SceneObject& panel = ui.CreateChild("Panel" + std::to_string(i));
        panel.Attach<Vantor::CanvasSortingGroup>();
        panel.Attach<engine::MotionGraph>();
        manager.panels.Add(&panel);
    }
    for (int i = 0; i < kStates; ++i) {
        auto state = std::make_shared<Vantor::ScreenState>();
        state->name = "Screen" + std::to_string(i);
        for (int p = 0; p <= i; ++p) state->panels.Add(&ui.ChildAt(static_cast<size_t>(p)));
        manager.screenStates.Add(std::move(state));
    }
    manager.startState = "Screen0";
    ui.SetActiveSelf(true);
    manager.PushState("Screen4");
    manager.PushState("Screen9");
}

void Run(benchmark::State& state, engine::Runtime& runtime) {
    // Past the longest wait of every closing panel, and every component started.
    for (int i = 0; i < 120; ++i) runtime.RunFrame(kFrame);
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) runtime.RunFrame(kFrame);
    benchsupport::ReportAllocations(state, before);
}

void ScreenFrame(benchmark::State& state) {
    engine::Runtime runtime(1);
    runtime.CreateObject("Companion").Attach<BenchCompanion>();
    MakeScreen(runtime);
    Run(state, runtime);
}
BENCHMARK(ScreenFrame);

void EmptyFrame(benchmark::State& state) {
    engine::Runtime runtime(1);
    Run(state, runtime);
}
BENCHMARK(EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
