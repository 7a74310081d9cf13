// The selectors and the binders that work frame by frame. SelectorWrite: a view model's number
// written to an IntSelector of ten configs of three objects each, which shows and hides them all
// again; its allocations are the engine's, one for each object whose activation changes (5.4 a
// write on average here), as SelectorRewrite shows: the same value told again changes no object
// and allocates nothing. BindersFrame: one frame of a screen where a list glides to its item, a number is animated
// into its view model, a delayed flip waits and a model turns, against the same frame of the same
// screen standing still (Idle). "allocs" is heap allocations per iteration (operator new is
// counted here) and must stay 0.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/BenchAllocations.h"
#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Rotation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/AnimatorTrigger.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/DataContext.h"
#include "framework/binding/binders/ChangeableValueBinder.h"
#include "framework/binding/binders/DelayReverseObjectEnableBinder.h"
#include "framework/binding/binders/FocusIndexedItemBinder.h"
#include "framework/binding/binders/IntSelector.h"
#include "framework/binding/binders/Rotator.h"

namespace {

using engine::SceneObject;

constexpr int kConfigs = 10;
constexpr int kTargetsPerConfig = 3;
constexpr double kFrame = 1.0 / 60;

class BenchScreen : public Vantor::BindableObject {
    ENGINE_OBJECT(BenchScreen, Vantor::BindableObject)
public:
    int32_t level = 0;
    float gold = 0;
    int32_t focus = -1;
    std::unique_ptr<Vantor::AnimatorTrigger> change = std::make_unique<Vantor::AnimatorTrigger>();
    float changeStart = 0;
    float changeEnd = 1000;
    std::unique_ptr<Vantor::AnimatorTrigger> flip = std::make_unique<Vantor::AnimatorTrigger>();

    void SetLevel(int32_t value) { SetProperty(level, value, "Level"); }
    void SetGold(float value) { SetProperty(gold, value, "Gold"); }
    void SetFocus(int32_t value) { SetProperty(focus, value, "Focus"); }
    void TellLevel() { NotifyPropertyChanged("Level"); }

private:
    static void Describe(engine::TypeBuilder<BenchScreen>& t) {
        t.Property("Level", &BenchScreen::level, &BenchScreen::SetLevel);
        t.Property("Gold", &BenchScreen::gold, &BenchScreen::SetGold);
        t.Property("Focus", &BenchScreen::focus, &BenchScreen::SetFocus);
        t.Property("ChangeTrigger", [](const BenchScreen& s) { return s.change.get(); });
        t.Field("ChangeStartValue", &BenchScreen::changeStart);
        t.Field("ChangeEndValue", &BenchScreen::changeEnd);
        t.Property("Flip", [](const BenchScreen& s) { return s.flip.get(); });
    }
};
ENGINE_REGISTER(BenchScreen)

struct Screen {
    engine::Runtime runtime{1};
    SceneObject& root = runtime.CreateObject("Screen");
    Vantor::DataContext& context = root.Attach<Vantor::DataContext>();
    BenchScreen model;

    void Bind() {
        runtime.RunFrame(kFrame);
        context.SetSource(&model);
    }
};

// A screen with a bound IntSelector, whose objects with a number up to the level are shown.
void SelectorBench(benchmark::State& state, bool changing) {
    Screen screen;
    auto& selector = screen.root.CreateChild("Selector").Attach<Vantor::IntSelector>();
    selector.SetPropertyValue("path", std::string("Level"));
    selector.testFunction = Vantor::IntSelector::TestFunction::LessEqual;
    for (int i = 0; i < kConfigs; ++i) {
        auto config = std::make_shared<Vantor::IntSelector::Config>();
        config->value = i;
        for (int j = 0; j < kTargetsPerConfig; ++j) {
            config->targets.Add(&screen.root.CreateChild("Star" + std::to_string(i) + "." + std::to_string(j)));
        }
        selector.configs.Add(config);
    }
    screen.Bind();
    int32_t level = 0;
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) {
        if (changing) screen.model.SetLevel(++level % kConfigs);
        else screen.model.TellLevel();
    }
    benchsupport::ReportAllocations(state, before);
}
void SelectorWrite(benchmark::State& state) { SelectorBench(state, true); }
void SelectorRewrite(benchmark::State& state) { SelectorBench(state, false); }
BENCHMARK(SelectorWrite);
BENCHMARK(SelectorRewrite);

// The screen of BindersFrame: everything in place, and, when busy, every binder at work.
void BindersFrame(benchmark::State& state, bool busy) {
    Screen screen;
    SceneObject& list = screen.root.CreateChild("List");
    list.Attach<engine::WidgetRect>().SetSizeAdjust({1000, 600});
    auto& view = list.Attach<engine::ScrollView>();
    auto& content = list.CreateChild("Content").Attach<engine::WidgetRect>();
    content.SetSizeAdjust({1000, 100000});
    view.SetContent(&content);
    auto& focus = list.Attach<Vantor::FocusIndexedItemBinder>();
    focus.SetPropertyValue("path", std::string("Focus"));
    focus.SetPropertyValue("itemSize", engine::Vector2{100, 100});
    focus.SetPropertyValue("lerpDuration", 1e9f);
    focus.SetPropertyValue("protectGroup", &list.CreateChild("Shield").Attach<engine::Label>());

    auto& gold = screen.root.CreateChild("Gold").Attach<Vantor::ChangeableValueBinder>();
    gold.SetPropertyValue("path", std::string("Gold"));
    gold.SetPropertyValue("duration", 1e9f);

    engine::List<engine::Ref<SceneObject>> flipped{&screen.root.CreateChild("Badge")};
    auto& flip = screen.root.CreateChild("Flip").Attach<Vantor::DelayReverseObjectEnableBinder>();
    flip.SetPropertyValue("sourcePath", std::string("Flip"));
    flip.SetPropertyValue("delayTime", 1e9f);
    flip.SetPropertyValue("enableObjects", &flipped);

    SceneObject& model = screen.root.CreateChild("Model");
    model.Attach<engine::Rotation>();
    auto& rotator = model.Attach<Vantor::Rotator>();
    rotator.SetPropertyValue("rotateSpeed", engine::Vector3{0, 30, 0});
    rotator.SetPropertyValue("autoRotate", busy);

    screen.Bind();
    if (busy) {
        screen.model.SetFocus(500);
        screen.model.change->SetTrigger();
        screen.model.flip->SetTrigger();
    }
    screen.runtime.RunFrame(kFrame);
    const uint64_t before = benchsupport::allocations.load();
    for (auto _ : state) screen.runtime.RunFrame(kFrame);
    benchsupport::ReportAllocations(state, before);
    if (busy && (!focus.IsGliding() || !flip.IsPending())) state.SkipWithError("the binders stopped working");
}
BENCHMARK_CAPTURE(BindersFrame, Idle, false);
BENCHMARK_CAPTURE(BindersFrame, Busy, true);

}  // namespace

BENCHMARK_MAIN();
