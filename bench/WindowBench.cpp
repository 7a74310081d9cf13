// What the window driver adds to a frame of the interface benchmarks' screen (200 widgets, 50
// texts) in a 540 x 960 window on SDL's dummy video driver: the event pump with the input mapping
// of a mouse drag, and the draw and present of the toolkit's frame; then the whole frame with the
// runtime's own work, which must stay well under a 60 Hz display's 16.7 ms.
//
//   cmake --build build --target bench_window && build/bench/bench_window

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/BenchAllocations.h"
#include "bench/InterfaceScreen.h"
#include "engine/driver/WindowDriver.h"

namespace {

std::unique_ptr<engine::WindowDriver> OpenWindow(benchsupport::InterfaceScreen& screen) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    // A frame limit leaves the vertical sync out, so the figures are the work alone.
    auto window = engine::WindowDriver::Open(*screen.font, {.frames = 1, .quitOnSignals = false, .sound = false}, error);
    if (!window) throw std::runtime_error(error);
    window->Attach(screen.runtime);
    return window;
}

// A finger held down on the screen that moves a pixel every frame.
void PushDrag(int frame) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 100 + frame % 200;
    event.motion.y = 700;
    SDL_PushEvent(&event);
}

void PressMouse() {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 100;
    event.button.y = 700;
    SDL_PushEvent(&event);
}

void BM_DriverPerFrame(benchmark::State& state) {
    benchsupport::InterfaceScreen screen;
    auto window = OpenWindow(screen);
    PressMouse();
    window->PumpEvents();
    window->Present(screen.toolkit->Frame());
    int frame = 0;
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) {
        PushDrag(++frame);
        window->PumpEvents();
        // The touches take what was told, as the runtime's input stage does, so they do not pile up.
        screen.runtime.Touches().BeginFrame();
        window->Present(screen.toolkit->Frame());
    }
    benchsupport::ReportAllocations(state, before);
}
BENCHMARK(BM_DriverPerFrame)->Unit(benchmark::kMicrosecond);

void BM_WholeFrame(benchmark::State& state) {
    benchsupport::InterfaceScreen screen;
    auto window = OpenWindow(screen);
    PressMouse();
    int frame = 0;
    for (auto _ : state) {
        PushDrag(++frame);
        window->PumpEvents();
        screen.runtime.RunFrame(1.0 / 60);
        window->Present(screen.toolkit->Frame());
    }
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
