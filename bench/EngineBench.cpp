// The engine's hot paths: one frame of many objects, and raising events. The "allocs" counter is
// heap allocations per iteration (operator new is counted here); it must stay 0.

#include <benchmark/benchmark.h>

#include "bench/BenchAllocations.h"
#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"

namespace {

class Spinner : public engine::Component {
    ENGINE_OBJECT(Spinner, engine::Component)
public:
    double angle = 0;

protected:
    void OnFrame() override { angle += GetRuntime().GetTime().Delta(); }
};
ENGINE_REGISTER(Spinner)

using benchsupport::allocations;
using benchsupport::ReportAllocations;

void FrameOf1000Objects(benchmark::State& state) {
    engine::Runtime runtime(1);
    for (int i = 0; i < 1000; ++i) runtime.CreateObject("spinner").Attach<Spinner>();
    runtime.RunFrame(1.0 / 60);  // starts them
    const uint64_t before = allocations.load();
    for (auto _ : state) runtime.RunFrame(1.0 / 60);
    ReportAllocations(state, before);
}
BENCHMARK(FrameOf1000Objects);

void RaiseEvent(benchmark::State& state) {
    engine::Event<int> event;
    int64_t sum = 0;
    for (int64_t i = 0; i < state.range(0); ++i) event.Subscribe([&sum](int v) { sum += v; });
    const uint64_t before = allocations.load();
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(sum);
    }
    ReportAllocations(state, before);
}
BENCHMARK(RaiseEvent)->Arg(0)->Arg(1)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
