// Notifications of the binding core: one property change reaching its bound targets, and the
// updates that change-tracked records apply to their observable dictionaries. "per_notification"
// is the time per delivered notification (per target, per dictionary update); "allocs" is heap
// allocations per iteration (operator new is counted here) and must stay 0.

#include <benchmark/benchmark.h>

#include <string>
#include <type_traits>
#include <vector>

#include "bench/BenchAllocations.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeInfo.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/ObservableDictionary.h"

namespace {

using Vantor::NotifyCollectionChangedEventArgs;
using Vantor::PropertyName;

class Counter : public Vantor::BindableObject {
    ENGINE_OBJECT(Counter, Vantor::BindableObject)
public:
    Counter() = default;
    int32_t Value() const { return value_; }
    void SetValue(int32_t value) { SetProperty(value_, value, "Value"); }

private:
    static void Describe(engine::TypeBuilder<Counter>& t) { t.Property("Value", &Counter::Value, &Counter::SetValue); }
    int32_t value_ = 0;
};
ENGINE_REGISTER(Counter)

// What a bound one-way binding does with a notification: compare the name, read the property
// through the looked-up description, write the target.
struct Target {
    const engine::PropertyInfo* property;
    int32_t shown = 0;
    void OnChanged(engine::Object& sender, PropertyName name) {
        if (!name || *name == property->Name()) shown = property->Get(sender).As<int32_t>();
    }
};

void Report(benchmark::State& state, uint64_t allocationsBefore, int64_t notificationsPerIteration) {
    benchsupport::ReportAllocations(state, allocationsBefore);
    state.counters["per_notification"] =
        benchmark::Counter(static_cast<double>(notificationsPerIteration),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The notification alone: a target that only compares the name.
struct Listener {
    int64_t heard = 0;
    void OnChanged(engine::Object&, PropertyName name) { heard += !name || *name == "Value"; }
};

template <class T>
void PropertyChangeTo(benchmark::State& state, std::vector<T>& targets) {
    Counter source;
    for (T& target : targets) source.SubscribePropertyChanged(&target, &T::OnChanged);
    int32_t value = 0;
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) source.SetValue(++value);
    benchmark::DoNotOptimize(targets.data());
    Report(state, before, state.range(0));
}

void PropertyChangeToBoundTargets(benchmark::State& state) {
    const engine::PropertyInfo* property = Counter::StaticType().FindProperty("Value");
    std::vector<Target> targets(static_cast<size_t>(state.range(0)), Target{property});
    PropertyChangeTo(state, targets);
}
BENCHMARK(PropertyChangeToBoundTargets)->ArgName("targets")->Arg(1)->Arg(10)->Arg(100);

void PropertyChangeToListeners(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    PropertyChangeTo(state, listeners);
}
BENCHMARK(PropertyChangeToListeners)->ArgName("targets")->Arg(1)->Arg(10)->Arg(100);

constexpr int32_t kUpdates = 10000;

// 10,000 replacements of existing entries (what an update delta does), with 0 or 1 observer of
// the collection change.
template <class Key>
void DictionaryUpdates(benchmark::State& state) {
    Vantor::ObservableDictionary<Key, int32_t> dictionary;
    std::vector<Key> keys;
    for (int32_t i = 0; i < kUpdates; ++i) {
        if constexpr (std::is_same_v<Key, std::string>) keys.push_back("item" + std::to_string(i));
        else keys.push_back(i);
        dictionary.Add(keys.back(), 0);
    }
    int64_t seen = 0;
    if (state.range(0) > 0) {
        dictionary.SubscribeCollectionChanged([&seen](engine::Object&, const NotifyCollectionChangedEventArgs& e) {
            seen += e.NewItems().template As<Vantor::KeyValuePair<Key, int32_t>>()[0].value;
        });
    }
    int32_t round = 0;
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) {
        ++round;
        for (const Key& key : keys) dictionary.Set(key, round);
    }
    benchmark::DoNotOptimize(seen);
    Report(state, before, kUpdates);
}
BENCHMARK(DictionaryUpdates<int32_t>)->ArgName("observers")->Arg(0)->Arg(1);
BENCHMARK(DictionaryUpdates<std::string>)->ArgName("observers")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
