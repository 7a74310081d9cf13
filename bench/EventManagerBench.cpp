// The game event bus at the frame: ten records queued, then one frame that swaps the queues and
// delivers each record to the one listener of its type. "allocs" is heap allocations per frame
// (operator new is counted here) and must stay 0 once the queues have grown. EmptyFrame is the same
// runtime's frame with nothing queued, the share of the time that is not the bus's.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchAllocations.h"
#include "engine/loop/Runtime.h"
#include "framework/events/EventManager.h"
#include "framework/events/GameEvents.h"

namespace {

using namespace Vantor;

constexpr double kFrame = 1.0 / 60;

class Bus {
public:
    Bus() : bus_(runtime_.CreateObject("events").Attach<EventManager>()) {
        Listen<GameStartEvent>();
        Listen<PlayerDiedEvent>();
        Listen<EarnedExtraLife>();
        Listen<NewLevelReached>();
        Listen<CompletedLoopEvent>();
        Listen<SpawnSpikesAlert>();
        Listen<HitObstacleEvent>();
        Listen<JumpStarted>();
        Listen<FinishedComboEvent>();
        Listen<ShieldStatusChanged>();
        runtime_.RunFrame(kFrame);  // starts the bus
    }

    void QueueAll() {
        for (const std::shared_ptr<const IGameEvent>& record : records_) bus_.QueueEvent(record);
    }
    void Frame() { runtime_.RunFrame(kFrame); }
    int64_t Heard() const { return heard_; }

private:
    template <class T>
    void Listen() {
        bus_.AddListener<T>([this](const T&) { ++heard_; });
        records_.push_back(std::make_shared<T>());
    }

    engine::Runtime runtime_{1};
    EventManager& bus_;
    std::vector<std::shared_ptr<const IGameEvent>> records_;
    int64_t heard_ = 0;
};

void EventQueueFrame(benchmark::State& state) {
    Bus bus;
    for (int warm = 0; warm < 2; ++warm) {  // the two queues take turns; each grows to ten once
        bus.QueueAll();
        bus.Frame();
    }
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) {
        bus.QueueAll();
        bus.Frame();
    }
    benchsupport::ReportAllocations(state, before);
    benchmark::DoNotOptimize(bus.Heard());
}
BENCHMARK(EventQueueFrame);

void EmptyFrame(benchmark::State& state) {
    Bus bus;
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) bus.Frame();
    benchsupport::ReportAllocations(state, before);
}
BENCHMARK(EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
