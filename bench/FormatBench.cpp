// Throughput of the composite formatter on the shapes the game formats every frame or every log
// line: a countdown, a log line with text and numbers, and a date.

#include <benchmark/benchmark.h>

#include "engine/text/Format.h"

namespace {

void Countdown(benchmark::State& state) {
    std::string out;
    int seconds = 0;
    for (auto _ : state) {
        out.clear();
        engine::AppendFormat(out, engine::Culture::Invariant(), "{0:00}:{1:00}:{2:00}", seconds / 3600,
                             seconds / 60 % 60, seconds % 60);
        benchmark::DoNotOptimize(out.data());
        ++seconds;
    }
}
BENCHMARK(Countdown);

void LogLine(benchmark::State& state) {
    for (auto _ : state) {
        std::string line = engine::Format("{0}|{1}|Invalid currency type {2} ({3:N0} coins, {4:F2}%)", "Warn",
                                          "GameDataSet", 7, 1234567, 12.5f);
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(LogLine);

void Date(benchmark::State& state) {
    const engine::DateTime value(2024, 3, 5, 14, 7, 9);
    std::string out;
    for (auto _ : state) {
        out.clear();
        engine::AppendFormat(out, engine::Culture::Invariant(), "{0:yyyy-MM-dd HH:mm:ss}", value);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(Date);

}  // namespace

BENCHMARK_MAIN();
