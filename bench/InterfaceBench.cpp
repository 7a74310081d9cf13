// The interface toolkit on a screen of 200 widgets, 50 of them texts, at 540 x 960: the layout and
// draw list of a frame where nothing changed (it should allocate nothing, lay out no text and
// render no glyph again) and a full software render of that frame.
//
//   cmake --build build --target bench_interface && build/bench/bench_interface

#include <benchmark/benchmark.h>

#include "bench/BenchAllocations.h"
#include "bench/InterfaceScreen.h"
#include "engine/render/SoftwareRenderer.h"

namespace {

using Screen = benchsupport::InterfaceScreen;

void BM_UnchangedFrame(benchmark::State& state) {
    Screen screen;
    engine::SoftwareRenderer renderer(*screen.font);
    renderer.Render(screen.toolkit->Frame());
    const uint64_t builds = screen.toolkit->Texts().Builds();
    const uint64_t glyphs = renderer.GlyphsRendered();
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) {
        screen.toolkit->Refresh();
        benchmark::DoNotOptimize(screen.toolkit->Frame().Commands().data());
    }
    benchsupport::ReportAllocations(state, before);
    renderer.Render(screen.toolkit->Frame());
    state.counters["texts_laid_out"] = static_cast<double>(screen.toolkit->Texts().Builds() - builds);
    state.counters["glyphs_rendered"] = static_cast<double>(renderer.GlyphsRendered() - glyphs);
    state.counters["commands"] = static_cast<double>(screen.toolkit->Frame().Commands().size());
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_SoftwareRender(benchmark::State& state) {
    Screen screen;
    engine::SoftwareRenderer renderer(*screen.font);
    renderer.Render(screen.toolkit->Frame());
    for (auto _ : state) renderer.Render(screen.toolkit->Frame());
}
BENCHMARK(BM_SoftwareRender)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
