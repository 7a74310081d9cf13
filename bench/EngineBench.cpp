// The engine's hot paths: one frame of many objects, and raising events. The "allocs" counter is
// heap allocations per iteration (operator new is counted here); it must stay 0.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"

namespace {

std::atomic<uint64_t> allocations{0};

}  // namespace

// GCC sees malloc and free meet through the replaced operators and warns; they do match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace {

class Spinner : public engine::Component {
    ENGINE_OBJECT(Spinner, engine::Component)
public:
    double angle = 0;

protected:
    void OnFrame() override { angle += GetRuntime().GetTime().Delta(); }
};
ENGINE_REGISTER(Spinner)

void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}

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
