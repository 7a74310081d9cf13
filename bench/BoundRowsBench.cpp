// A list of 1,000 bound rows, each a pooled copy of a row template with one bound widget (a
// picture's fill amount): the first fill, 100 replaces, a reset with the refill that follows it,
// and one row's property change. "new_views" is the template copies made per iteration: only the
// first fill makes any, since the pool keeps the released rows for reuse. "allocs" is heap
// allocations per iteration (operator new is counted here); a property change must make none.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchAllocations.h"
#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/DataContext.h"
#include "framework/binding/ObservableList.h"
#include "framework/binding/ViewPool.h"
#include "framework/binding/ViewPoolManager.h"
#include "framework/binding/binders/CollectionBinder.h"
#include "framework/binding/binders/FillAmountBinder.h"

namespace {

using benchsupport::allocations;
using engine::SceneObject;

constexpr int kRows = 1000;
constexpr int kReplaces = 100;
constexpr double kFrame = 1.0 / 60;

// Counts the copies made of the row template (a copy makes its components anew).
class RowCopies : public engine::Component {
    ENGINE_OBJECT(RowCopies, engine::Component)
public:
    static inline int64_t made = 0;
    RowCopies() { ++made; }
};
ENGINE_REGISTER(RowCopies)

class RowModel : public Vantor::BindableObject {
    ENGINE_OBJECT(RowModel, Vantor::BindableObject)
public:
    float Progress() const { return progress_; }
    void SetProgress(float progress) { SetProperty(progress_, progress, "Progress"); }

private:
    static void Describe(engine::TypeBuilder<RowModel>& t) {
        t.Property("Progress", &RowModel::Progress, &RowModel::SetProgress);
    }
    float progress_ = 0;
};
ENGINE_REGISTER(RowModel)

using RowPtr = std::shared_ptr<RowModel>;

class RowList : public Vantor::BindableObject {
    ENGINE_OBJECT(RowList, Vantor::BindableObject)
public:
    Vantor::ObservableList<RowPtr> rows;

private:
    static void Describe(engine::TypeBuilder<RowList>& t) { t.Field("Rows", &RowList::rows); }
};
ENGINE_REGISTER(RowList)

std::vector<RowPtr> MakeRows(int count) {
    std::vector<RowPtr> rows;
    for (int i = 0; i < count; ++i) rows.push_back(std::make_shared<RowModel>());
    return rows;
}

// A screen whose collection binder shows the view model's rows through a pool of kRows views.
class Screen {
public:
    Screen() {
        SceneObject& root = runtime_.CreateObject("Screen");
        context_ = &root.Attach<Vantor::DataContext>();
        SceneObject& row = runtime_.CreateObject("Row");
        row.SetActiveSelf(false);
        row.Attach<Vantor::DataContext>();
        row.Attach<engine::WidgetRect>();
        row.Attach<engine::Picture>();
        row.Attach<Vantor::FillAmountBinder>().SetPropertyValue("path", std::string("Progress"));
        row.Attach<RowCopies>();

        SceneObject& pools = root.CreateChild("Pools");
        pools.SetActiveSelf(false);
        SceneObject& poolObject = pools.CreateChild("RowPool");
        auto& pool = poolObject.Attach<Vantor::ViewPool>();
        pool.SetPropertyValue("itemTemplate", &row);
        pool.SetPropertyValue("poolCapacity", kRows);
        const engine::List<engine::Ref<Vantor::ViewPool>> list{&pool};
        pools.Attach<Vantor::ViewPoolManager>().SetPropertyValue("pools", engine::Value(&list));
        pools.SetActiveSelf(true);

        SceneObject& content = root.CreateChild("Content");
        content.SetActiveSelf(false);
        auto& binder = content.Attach<Vantor::CollectionBinder>();
        binder.SetPropertyValue("collectionPath", std::string("Rows"));
        binder.SetPropertyValue("viewTemplate", &row);
        binder.SetPropertyValue("container", &content);
        binder.SetPropertyValue("usePool", true);
        content.SetActiveSelf(true);
        runtime_.RunFrame(kFrame);
        context_->SetSource(&model_);
    }

    // The rows appear, and their binders start and bind in the next frame.
    void Fill(const std::vector<RowPtr>& rows) {
        model_.rows.AddRange(rows);
        runtime_.RunFrame(kFrame);
    }
    Vantor::ObservableList<RowPtr>& Rows() { return model_.rows; }

private:
    engine::Runtime runtime_{1};
    Vantor::DataContext* context_ = nullptr;
    RowList model_;
};

// Reports the copies and allocations made inside the timed part of the iterations.
struct Counts {
    int64_t views = 0;
    uint64_t allocs = 0;

    void Report(benchmark::State& state) const {
        state.counters["new_views"] = benchmark::Counter(static_cast<double>(views), benchmark::Counter::kAvgIterations);
        state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    }
};

// Runs work timed, counting what it copies and allocates.
template <class Work>
void Measure(Counts& counts, Work&& work) {
    const int64_t views = RowCopies::made;
    const uint64_t before = allocations.load();
    work();
    counts.allocs += allocations.load() - before;
    counts.views += RowCopies::made - views;
}

void BoundRows_FirstFill(benchmark::State& state) {
    Counts counts;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<Screen>();
        const std::vector<RowPtr> rows = MakeRows(kRows);
        RowCopies::made = 0;
        state.ResumeTiming();
        Measure(counts, [&] { screen->Fill(rows); });
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
    counts.Report(state);
}
BENCHMARK(BoundRows_FirstFill)->Unit(benchmark::kMillisecond)->Iterations(5);

void BoundRows_Replace100(benchmark::State& state) {
    Screen screen;
    screen.Fill(MakeRows(kRows));
    const std::vector<RowPtr> replacements[] = {MakeRows(kReplaces), MakeRows(kReplaces)};
    Counts counts;
    size_t round = 0;
    for (auto _ : state) {
        const std::vector<RowPtr>& next = replacements[round++ % 2];
        Measure(counts, [&] {
            for (int i = 0; i < kReplaces; ++i) screen.Rows().Set(static_cast<size_t>(i) * (kRows / kReplaces), next[i]);
        });
    }
    counts.Report(state);
}
BENCHMARK(BoundRows_Replace100)->Unit(benchmark::kMillisecond);

void BoundRows_ResetAndRefill(benchmark::State& state) {
    Screen screen;
    const std::vector<RowPtr> rows = MakeRows(kRows);
    screen.Fill(rows);
    Counts counts;
    for (auto _ : state) {
        Measure(counts, [&] {
            screen.Rows().Clear();
            screen.Rows().AddRange(rows);
        });
    }
    counts.Report(state);
}
BENCHMARK(BoundRows_ResetAndRefill)->Unit(benchmark::kMillisecond);

void BoundRows_PropertyChange(benchmark::State& state) {
    Screen screen;
    screen.Fill(MakeRows(kRows));
    RowModel& row = *screen.Rows()[kRows / 2];
    Counts counts;
    float progress = 0;
    for (auto _ : state) {
        progress = progress > 0.5f ? 0.25f : 0.75f;
        Measure(counts, [&] { row.SetProgress(progress); });
    }
    counts.Report(state);
}
BENCHMARK(BoundRows_PropertyChange);

}  // namespace

BENCHMARK_MAIN();
