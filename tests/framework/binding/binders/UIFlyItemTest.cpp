// Flying reward items: a view model's event launches a burst from the binder to the fly manager's
// counter; each item tumbles, waits its turn, flies and lands, and the first landing is told back.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/MotionGraph.h"
#include "engine/widgets/ParticleEmitter.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/BooleanEvent.h"
#include "framework/binding/FlyManagerHook.h"
#include "framework/binding/UIFlyItem.h"
#include "framework/binding/binders/UIFlyItemBinder.h"
#include "tests/support/BinderTestScreen.h"

namespace flytest {

// The view model that fires the burst and learns of its first landing.
class RewardScreen : public Vantor::BindableObject {
    ENGINE_OBJECT(RewardScreen, Vantor::BindableObject)
public:
    std::unique_ptr<Vantor::BooleanEvent> fly = std::make_unique<Vantor::BooleanEvent>();
    int32_t count = 2;
    bool done = false;
    // Counts calls, not changes, so a second landing that wrote true again would show even though
    // done stays the same.
    int doneWrites = 0;

    void SetCount(int32_t value) { SetProperty(count, value, "Count"); }
    void SetDone(bool value) {
        ++doneWrites;
        SetProperty(done, value, "Done");
    }

private:
    static void Describe(engine::TypeBuilder<RewardScreen>& t) {
        // The getter hands out a plain pointer; the event stays owned by the view model, which
        // must outlive the binder's use of it.
        t.Property("Fly", [](const RewardScreen& s) { return s.fly.get(); });
        t.Property("Count", &RewardScreen::count, &RewardScreen::SetCount);
        t.Property("Done", &RewardScreen::done, &RewardScreen::SetDone);
    }
};
ENGINE_REGISTER(RewardScreen)

}  // namespace flytest

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using flytest::RewardScreen;
using Vantor::FlyManagerHook;
using Vantor::UIFlyItem;
using Vantor::UIFlyItemBinder;
using FlyState = UIFlyItem::FlyStateType;

// A twentieth is not exact in binary, so checks on times in these tests allow a frame or two of
// slack rather than asking for equality.
constexpr double kFrame = 1.0 / 20;

// A fly manager with one counter, which records what the items ask of it.
class FakeFlyManager : public FlyManagerHook {
public:
    SceneObject* target = nullptr;
    SceneObject* parent = nullptr;
    SceneObject* fx = nullptr;
    // The longest flight in seconds. Distances that would take longer at the item's speed are cut
    // to this, so most bursts here fly for one second.
    float maxFlyDuration = 1;
    std::vector<SceneObject*> registered;
    std::vector<double> arrivals;  // real seconds of each PlayFlyDoneAudio
    const engine::Time* clock = nullptr;

    bool Present() override { return true; }
    // Answers for one type only. No test sets a type on its binder, and the bursts do find the
    // counter, so this is the type a binder asks for by default.
    SceneObject* GetTarget(TargetType type, std::string_view) override {
        return type == TargetType::Diamond ? target : nullptr;
    }
    SceneObject* GetTargetFx(TargetType, std::string_view) override { return fx; }
    // The fake's record of a landing. It uses real seconds, so the times stay meaningful while the
    // game is paused; clock must be set before the first item lands.
    void PlayFlyDoneAudio(SceneObject&) override { arrivals.push_back(clock->RealSeconds()); }
    void RegisterFlyItem(SceneObject& item) override { registered.push_back(&item); }
    SceneObject* FlyItemParent() override { return parent; }
    float MaxFlyDuration() const override { return maxFlyDuration; }
};

class UIFlyItemTest : public testsupport::BinderTestScreen {
protected:
    RewardScreen reward;
    FakeFlyManager manager;
    // Follows manager, because members are built in this order and torn down in reverse: the hook
    // is installed on a finished manager and goes before it does.
    FlyManagerHook::Scoped installed{manager};
    SceneObject& layer = runtime.CreateObject("FlyLayer");
    SceneObject& counter = runtime.CreateObject("Counter");
    engine::MotionGraph& counterGraph = counter.Attach<engine::MotionGraph>();
    SceneObject& counterFx = runtime.CreateObject("CounterFx");
    SceneObject& itemTemplate = runtime.CreateObject("Coin");
    // The template that each burst copies. Its fields must be set before a launch, since the
    // copies take their settings from it.
    UIFlyItem& templateItem = itemTemplate.Attach<UIFlyItem>();

    UIFlyItemTest() {
        manager.target = &counter;
        manager.parent = &layer;
        manager.fx = &counterFx;
        manager.clock = &runtime.GetTime();
        counterFx.Attach<engine::ParticleEmitter>();
        counterFx.SetActiveSelf(false);
        // Both at the top of the tree, so their positions are from the centre of the screen.
        counter.Attach<engine::WidgetRect>().SetPosition({300, 0});
        itemTemplate.Attach<engine::WidgetRect>();
        itemTemplate.CreateChild("Body").Attach<engine::PhysicsBody>();
        // With no delay an item lies on the binder for 0.25 s and then flies for at most 1 s. The
        // waiting times in the tests are built from these two figures.
        SetItem("holdTime", 0.25f);
        SetItem("torqueForce", 2.0f);
        SetItem("handleInRange", Vector2{40, 80});
        SetItem("constValue", 30.0f);
        manager.registered.clear();  // the template's own waking
    }

    void SetItem(const char* field, const engine::Value& value) { templateItem.SetPropertyValue(field, value); }

    // A binder at the centre of the screen, bound to the view model on the next frame.
    UIFlyItemBinder& MakeBinder(std::initializer_list<std::pair<const char*, engine::Value>> fields) {
        SceneObject& object = screen.CreateChild("Reward");
        object.Attach<engine::WidgetRect>();
        UIFlyItemBinder& binder = object.Attach<UIFlyItemBinder>();
        binder.SetPropertyValue("sourcePath", std::string("Fly"));
        binder.SetPropertyValue("itemTemplate", engine::Value(&itemTemplate));
        // Applied after the two defaults above, so a test can override them, and before the first
        // frame, so the binder starts with its bounds and paths in place.
        for (const auto& [field, value] : fields) binder.SetPropertyValue(field, value);
        runtime.RunFrame(kFrame);
        context.SetSource(&reward);
        return binder;
    }

    // Searches below the manager's parent for items, so the template, which stands elsewhere, is
    // not counted. Deactivated items are included: a second burst after three kept items gives
    // six.
    std::vector<UIFlyItem*> Items() const { return layer.FindAllDown<UIFlyItem>(true); }
    void RunSeconds(double seconds) {
        // Runs enough frames to cover the time: a span that is not a whole number of frames is
        // rounded up.
        for (double t = 0; t < seconds; t += kFrame) runtime.RunFrame(kFrame);
    }
    static Vector3 Position(const UIFlyItem& item) { return UIFlyItem::WorldPosition(item.Owner()); }
};

TEST_F(UIFlyItemTest, TheCountIsDrawnWithinItsBoundsUntilASourceGivesIt) {
    std::set<int32_t> drawn;
    // The draw is random, so it is repeated. If the three values are equally likely, the chance
    // that 40 draws miss one of them is about 3 in 10 million.
    for (int i = 0; i < 40; ++i) {
        UIFlyItemBinder& binder = MakeBinder({{"minNumber", 3}, {"maxNumber", 5}});
        drawn.insert(binder.Number());
        // Carried out by the frame that the next MakeBinder runs. By the time the event is fired
        // below, one binder is left, so two items are the work of that one alone.
        binder.Owner().DestroyAtFrameEnd();
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{3, 4, 5})) << "both bounds come up";

    UIFlyItemBinder& bound = MakeBinder({{"minNumber", 3}, {"maxNumber", 5}, {"numberPath", std::string("Count")}});
    // 2 lies below the minimum of 3, so a number from the source replaces the draw and is not held
    // to the bounds.
    EXPECT_EQ(bound.Number(), 2);
    reward.fly->Invoke(true);
    EXPECT_EQ(Items().size(), 2u);
    EXPECT_EQ(manager.registered.size(), 2u) << "each copy wakes and is tracked by the manager";
}

TEST_F(UIFlyItemTest, AFlightLastsItsDistanceOverTheSpeedAtMostTheManagersLimit) {
    struct Case {
        float targetX;
        float moveSpeed;
        float seconds;
    };
    // Each duration is distance over speed, capped at the manager's 1 s: 5 / 10 = 0.5, while 300 /
    // 10 = 30 becomes 1. A speed of 0 gives the limit when there is a way to go and 0 when there
    // is none.
    const Case cases[] = {
        {300, 10, 1},     // 30 s, held to the limit
        {5, 10, 0.5f},
        {0, 10, 0},       // no distance: no flight time, and no 0 / 0 either
        {0, 0, 0},        // nor a speed of 0 over it
        {300, 0, 1},
    };
    // Keeps a landed item in the scene, so that its position can still be read through the
    // reference taken before the flight.
    SetItem("onlyDisable", true);
    for (const Case& c : cases) {
        counter.Find<engine::WidgetRect>()->SetPosition({c.targetX, 0});
        UIFlyItemBinder& binder = MakeBinder({{"minNumber", 1}, {"maxNumber", 1}, {"moveSpeed", c.moveSpeed}});
        reward.fly->Invoke(true);
        ASSERT_EQ(Items().size(), 1u);
        UIFlyItem& item = *Items().front();
        EXPECT_EQ(item.Duration(), c.seconds) << c.targetX << " at " << c.moveSpeed;

        // The hold time, the flight and three frames for the changes from one state to the next.
        // Even a flight of 0 s has to go through them before it lands.
        RunSeconds(0.25 + c.seconds + 3 * kFrame);
        EXPECT_EQ(manager.arrivals.size(), 1u) << c.targetX << " at " << c.moveSpeed << ": it lands";
        EXPECT_EQ(Position(item), (Vector3{540 + c.targetX, 960, 0})) << "on the target, never at 0 / 0";
        manager.arrivals.clear();
        // Item and binder both go, and the frame carries it out. Otherwise the next case would
        // find two items, or fire two binders at once.
        item.Owner().DestroyAtFrameEnd();
        binder.Owner().DestroyAtFrameEnd();
        runtime.RunFrame(kFrame);
    }
}

TEST_F(UIFlyItemTest, ABurstTumblesWaitsItsTurnFliesAndLandsExactlyOnTheShiftedTarget) {
    SetItem("onlyDisable", true);
    MakeBinder({{"minNumber", 3},
                {"maxNumber", 3},
                {"holdSpan", 0.5f},
                {"offset", Vector3{10, -20, 0}},
                {"callbackPath", std::string("Done")}});
    const Vector3 centre{540, 960, 0};
    const Vector3 offset{10, -20, 0};
    reward.fly->Invoke(true);
    const std::vector<UIFlyItem*> items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(counterGraph.IsTriggerSet("Enable"), true);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->FlyState(), FlyState::Prepare);
        // The offset moves the start as well as the landing place, so the flight keeps its length
        // and direction.
        EXPECT_EQ(Position(*items[i]), centre + offset) << "item " << i << " starts on the binder, shifted";
        EXPECT_EQ(items[i]->DelayTime(), 0.5f * static_cast<float>(i));
        EXPECT_EQ(items[i]->Owner().IndexInParent(), i) << "drawn in launch order";
    }
    // Looked for downwards, because the body sits on the template's child and not on the item
    // itself.
    const engine::PhysicsBody& body = *items[0]->Owner().FindDown<engine::PhysicsBody>();
    runtime.RunFrame(kFrame);
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_TRUE(body.IsAwake());
    runtime.RunFrame(kFrame);
    EXPECT_NE(body.Spin(), Vector3{}) << "tumbles while it prepares";

    // Seven frames, 0.35 s, have now passed since the launch. Item 0 is through its 0.25 s of
    // tumbling and in the air, while item 1 still has most of its 0.5 s delay to wait.
    RunSeconds(0.25);
    EXPECT_EQ(items[0]->FlyState(), FlyState::Flying);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_EQ(items[1]->FlyState(), FlyState::Delay);
    // Start and landing are both at y 940, so a straight flight would stay level. Any height above
    // that comes from the curve's handle.
    const Vector3 between = Position(*items[0]);
    EXPECT_NE(between, centre + offset);
    EXPECT_GT(between.y, centre.y + offset.y) << "pulled up by the handle while it flies";

    // Long enough for the last item, which needs 0.25 + 2 x 0.5 + 1 = 2.25 s from the launch.
    RunSeconds(3);
    ASSERT_EQ(manager.arrivals.size(), 3u);
    const Vector3 landing = Vector3{840, 960, 0} + offset;
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(Position(*items[i]), landing) << "item " << i;
        EXPECT_EQ(items[i]->FlyState(), FlyState::None);
        EXPECT_FALSE(items[i]->EnableFlying());
        EXPECT_FALSE(items[i]->Owner().ActiveSelf()) << "kept, only deactivated";
        // holdSpan x i apart, to within the frame in which one phase hands over to the next.
        EXPECT_NEAR(manager.arrivals[i] - manager.arrivals[0], 0.5 * static_cast<double>(i), 1.5 * kFrame);
    }
    EXPECT_NEAR(manager.arrivals[0], 0.25 + 1, 2 * kFrame) << "holdTime and the flight's 1 s";
    EXPECT_TRUE(reward.done) << "the first landing is written back";
    // The launch adds no write either: Done was false already, so its reset never reaches the
    // setter.
    EXPECT_EQ(reward.doneWrites, 1) << "later landings change nothing";
    EXPECT_TRUE(counterGraph.IsTriggerSet("Scale"));
    EXPECT_TRUE(counterFx.ActiveSelf()) << "the counter's effect plays";

    reward.fly->Invoke(true);
    EXPECT_FALSE(reward.done) << "a new launch starts undone";
    // The three landed items were only deactivated and still count, next to three new copies. A
    // launch does not use the old ones again.
    EXPECT_EQ(Items().size(), 6u);
}

TEST_F(UIFlyItemTest, WhilePausedItemsStillLandOnRealTimeUnlessTheyRunOnGameTime) {
    for (const bool mainMenu : {false, true}) {
        // Set on the template before the launch, so that both copies of this round run on the same
        // clock.
        SetItem("mainMenu", mainMenu);
        UIFlyItemBinder& binder = MakeBinder({{"minNumber", 2}, {"maxNumber", 2}, {"holdSpan", 0.5f}});
        runtime.GetTime().SetScale(0);
        reward.fly->Invoke(true);
        // The second item needs 0.25 + 0.5 + 1 = 1.75 s, so four seconds are ample: an item that
        // hasn't landed by then is standing still, not late.
        RunSeconds(4);
        EXPECT_EQ(manager.arrivals.size(), mainMenu ? 0u : 2u) << "mainMenu " << mainMenu;
        runtime.GetTime().SetScale(1);
        RunSeconds(4);
        // In the first round both landed during the pause, and this checks that nothing lands
        // twice. In the second, both landings happen here.
        EXPECT_EQ(manager.arrivals.size(), 2u) << "mainMenu " << mainMenu << ": lands once the game runs";
        manager.arrivals.clear();
        binder.Owner().DestroyAtFrameEnd();
        runtime.RunFrame(kFrame);
    }
}

TEST_F(UIFlyItemTest, ALaunchDoesNothingWhenFalseOrWithoutAManagerOrACounter) {
    MakeBinder({{"minNumber", 2}, {"maxNumber", 2}, {"callbackPath", std::string("Done")}});
    reward.fly->Invoke(false);
    EXPECT_TRUE(Items().empty());

    manager.target = nullptr;
    reward.fly->Invoke(true);
    EXPECT_TRUE(Items().empty()) << "no counter";

    FlyManagerHook::Install(nullptr);
    reward.fly->Invoke(true);
    EXPECT_TRUE(Items().empty()) << "no manager";
    // One message after two failed launches: a manager without a counter is passed over in
    // silence, and just the lack of a manager is reported.
    EXPECT_EQ(log.Count("Can not find UIItemFlyManager instance"), 1u);
    // The copy wakes with no manager to register with. The log still holding one line shows that
    // this is accepted without a message.
    runtime.Copy(itemTemplate);
    EXPECT_EQ(log.Lines().size(), 1u) << "an item that wakes with no manager is left alone";
    FlyManagerHook::Install(&manager);
}

TEST_F(UIFlyItemTest, ACountBelowOneSpawnsNothingButStillResetsDone) {
    UIFlyItemBinder& binder = MakeBinder({{"numberPath", std::string("Count")}, {"callbackPath", std::string("Done")}});
    reward.SetCount(0);
    // Puts true into the view model through the callback path, so that the launch has something to
    // reset. Without it Done would be false whether or not the launch touched it.
    binder.SetFlyDone(true);
    ASSERT_TRUE(reward.done);
    reward.fly->Invoke(true);
    EXPECT_TRUE(Items().empty());
    EXPECT_FALSE(reward.done);
}

TEST_F(UIFlyItemTest, ItemsThatOutliveTheirBinderOrCounterLandWithoutThem) {
    for (const bool counterGoes : {false, true}) {
        SceneObject& target = runtime.CreateObject("Target");
        target.Attach<engine::WidgetRect>().SetPosition({5, 0});
        // Pointed at a new target in each round, because the previous one has been destroyed by
        // the time the round ends.
        manager.target = &target;
        UIFlyItemBinder& binder = MakeBinder({{"minNumber", 1}, {"maxNumber", 1}, {"callbackPath", std::string("Done")}});
        reward.fly->Invoke(true);
        (counterGoes ? target : binder.Owner()).DestroyAtFrameEnd();
        // Well past the 0.25 s of holding and the flight's limit of 1 s. With onlyDisable not set,
        // a landed item leaves the scene, so an empty layer means that it arrived.
        RunSeconds(2);
        EXPECT_TRUE(Items().empty()) << "counterGoes " << counterGoes << ": it still lands and goes";
        // Holds in both rounds: with either the binder or the counter gone, the item ends its
        // flight without the manager being asked for a sound.
        EXPECT_TRUE(manager.arrivals.empty()) << "nothing left to bounce";
        // Removes whichever of the two is still there, so the next round starts with one binder
        // listening to the event.
        if (counterGoes) binder.Owner().DestroyAtFrameEnd();
        else target.DestroyAtFrameEnd();
        runtime.RunFrame(kFrame);
    }
}

TEST_F(UIFlyItemTest, AnItemStartedWithoutPrepareFliesAtOnceAndAStateWrittenAgainChangesNothing) {
    SceneObject& object = runtime.CreateObject("Loose");
    object.Attach<engine::WidgetRect>();
    UIFlyItem& item = object.Attach<UIFlyItem>();
    item.SetPropertyValue("scaleOffset", Vector3{0.25f, 0.25f, 0});
    item.SetPropertyValue("handleInRange", Vector2{40, 80});
    item.SetPropertyValue("constValue", 30.0f);
    item.SetPropertyValue("onlyDisable", true);
    // The index sets how far the item is shrunk: 1 - 2 x 0.25 = 0.5 in x and y, while the z offset
    // of 0 leaves z at 1.
    item.SetIndexOffset(2);
    // Given by hand, since no binder is there to work it out from distance and speed.
    item.SetDuration(0.5f);
    bool landed = false;
    // The last argument leaves out the tumbling, so the item is in flight when the call returns.
    // The callback refers to a local variable, so the flight has to end within this test.
    item.StartFlyingFromUI2UI({540, 960, 0}, {600, 1000, 0}, [&landed] { landed = true; }, false);
    EXPECT_EQ(item.FlyState(), FlyState::Flying);
    EXPECT_EQ(object.Find<engine::WidgetRect>()->Scale(), (Vector3{0.5f, 0.5f, 1})) << "shrunk by its index";
    // The handle's x is drawn from handleInRange and so is checked against both ends; its y is
    // constValue unchanged.
    EXPECT_GE(item.CurrentHandleIn().x, 40);
    EXPECT_LE(item.CurrentHandleIn().x, 80);
    EXPECT_EQ(item.CurrentHandleIn().y, 30);

    // Moves the timer on from the start of the flight first, so that a restart would show as a
    // different reading.
    runtime.RunFrame(kFrame);
    const float elapsed = item.GetTimer().Elapsed();
    item.SetFlyState(FlyState::Flying);
    EXPECT_EQ(item.GetTimer().Elapsed(), elapsed) << "the same state does not restart the timer";

    RunSeconds(0.5);
    EXPECT_TRUE(landed);
    EXPECT_EQ(Position(item), (Vector3{600, 1000, 0}));
}

}  // namespace
