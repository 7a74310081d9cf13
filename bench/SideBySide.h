#pragma once
// Ways of doing comparable work, timed in turns: each iteration runs every turn once, in order, so
// that all of them see the same load of a shared machine. The benchmark's own time is the turns
// together; each turn's mean time in milliseconds is the counter "<name>_ms". SideBySide adds the
// ratio of the second of two turns to the first ("<second>/<first>"). Run with repetitions and
// read the medians.

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace benchsupport {

struct Turn {
    std::string name;
    std::function<void()> run;
};

// The turns' mean times in milliseconds, in order.
inline std::vector<double> InTurns(benchmark::State& state, const std::vector<Turn>& turns) {
    using Clock = std::chrono::steady_clock;
    std::vector<Clock::duration> spent(turns.size());
    for (auto _ : state) {
        for (size_t i = 0; i < turns.size(); ++i) {
            const Clock::time_point start = Clock::now();
            turns[i].run();
            spent[i] += Clock::now() - start;
        }
    }
    std::vector<double> means;
    for (size_t i = 0; i < turns.size(); ++i) {
        const double total = std::chrono::duration<double, std::milli>(spent[i]).count();
        means.push_back(state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0);
        state.counters[turns[i].name + "_ms"] = means.back();
    }
    return means;
}

inline void SideBySide(benchmark::State& state, const Turn& first, const Turn& second) {
    const std::vector<double> means = InTurns(state, {first, second});
    state.counters[second.name + "/" + first.name] = means[0] > 0 ? means[1] / means[0] : 0;
}

}  // namespace benchsupport
