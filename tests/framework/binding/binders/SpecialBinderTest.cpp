// The special binders: a list that glides to the chosen item, an animated number, fixed views for a
// collection, a delayed flip of objects, the model display's name and flag, and a turning object.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Rotation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/AnimatorTrigger.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/ObservableList.h"
#include "framework/binding/binders/ChangeableValueBinder.h"
#include "framework/binding/binders/ConstantContainerControlBinder.h"
#include "framework/binding/binders/ContainerPreprocess.h"
#include "framework/binding/binders/DelayReverseObjectEnableBinder.h"
#include "framework/binding/binders/FocusIndexedItemBinder.h"
#include "framework/binding/binders/Rotator.h"
#include "framework/binding/binders/UI3DModelItemBinder.h"
#include "framework/screens/ModelDisplayHook.h"
#include "tests/support/BinderTestScreen.h"

namespace specialtest {

// The elements of the Slots collection. It has no fields of its own, because the tests compare
// slots by address: what counts is which slot a view's context ends up holding.
class MapSlot : public Vantor::BindableObject {
    ENGINE_OBJECT(MapSlot, Vantor::BindableObject)
};
ENGINE_REGISTER(MapSlot)

// The view model of every test here.
class MapScreen : public Vantor::BindableObject {
    ENGINE_OBJECT(MapScreen, Vantor::BindableObject)
public:
    int32_t focus = 0;
    float gold = 0;
    // Takes down the value of each SetGold call, repeats included, so a test can check the order
    // and number of writes and not just where gold ends.
    std::vector<float> goldWrites;
    // Owned here and handed out as a raw pointer by the getter in Describe, so a binder that still
    // holds it must not outlive this object.
    std::unique_ptr<Vantor::AnimatorTrigger> change = std::make_unique<Vantor::AnimatorTrigger>();
    float changeStart = 0;
    float changeEnd = 0;
    Vantor::ObservableList<std::shared_ptr<MapSlot>> slots;
    std::unique_ptr<Vantor::AnimatorTrigger> flip = std::make_unique<Vantor::AnimatorTrigger>();
    // An empty optional is a value in its own right, "no name", and the model test passes it on to
    // the display as such.
    std::optional<std::string> modelName;
    bool modelDirty = false;
    int32_t level = 7;

    void SetFocus(int32_t value) { SetProperty(focus, value, "Focus"); }
    void SetGold(float value) {
        // Recorded before SetProperty, so that a write of the value gold already has still shows
        // in the list.
        goldWrites.push_back(value);
        SetProperty(gold, value, "Gold");
    }
    void SetModelName(std::optional<std::string> value) { SetProperty(modelName, std::move(value), "ModelName"); }
    void SetModelDirty(bool value) { SetProperty(modelDirty, value, "ModelDirty"); }
    // Tells of a change with the value as it is.
    void Touch(const char* name) { NotifyPropertyChanged(name); }

private:
    // The strings given here are the names that binding paths and the Touch calls use. A name
    // changed here must also change in the setters above and in the tests, as nothing ties them
    // together at compile time.
    static void Describe(engine::TypeBuilder<MapScreen>& t) {
        t.Property("Focus", &MapScreen::focus, &MapScreen::SetFocus);
        t.Property("Gold", &MapScreen::gold, &MapScreen::SetGold);
        t.Property("ChangeTrigger", [](const MapScreen& s) { return s.change.get(); });
        t.Field("ChangeStartValue", &MapScreen::changeStart);
        t.Field("ChangeEndValue", &MapScreen::changeEnd);
        t.Field("Slots", &MapScreen::slots);
        t.Property("Flip", [](const MapScreen& s) { return s.flip.get(); });
        t.Property("ModelName", &MapScreen::modelName, &MapScreen::SetModelName);
        t.Property("ModelDirty", &MapScreen::modelDirty, &MapScreen::SetModelDirty);
        t.Field("Level", &MapScreen::level);
    }
};
ENGINE_REGISTER(MapScreen)

// Stands in for the platform widgets' model displays, one per object it was told of.
class FakeDisplays : public Vantor::ModelDisplayHook {
public:
    struct Display {
        std::optional<std::string> templateName;
        bool dirty = false;
    };
    // Keyed by the object's address. A test makes an entry for each object that is to have a
    // display; an object left out counts as having none.
    std::map<const engine::SceneObject*, Display> displays;

    bool HasDisplay(const engine::SceneObject& object) const override { return displays.contains(&object); }
    std::optional<std::string> TemplateName(const engine::SceneObject& object) const override {
        // Throws std::out_of_range for an object without an entry, as do the other accessors built
        // on at(). A caller therefore has to ask HasDisplay first, and a binder that forgot would
        // fail its test here.
        return displays.at(&object).templateName;
    }
    void SetTemplateName(engine::SceneObject& object, std::optional<std::string> name) override {
        displays.at(&object).templateName = std::move(name);
    }
    bool IsDirty(const engine::SceneObject& object) const override { return displays.at(&object).dirty; }
    void SetDirty(engine::SceneObject& object, bool dirty) override { displays.at(&object).dirty = dirty; }
};

}  // namespace specialtest

namespace {

using engine::SceneObject;
using engine::Vector2;
using specialtest::MapScreen;
using testing::ElementsAre;
using testing::FloatEq;

constexpr double kFrame = 1.0 / 8;

// The parts of one list that a test looks at. These are references to components the scene owns,
// so they may be used until the list object is destroyed at the end of a frame.
struct FocusList {
    engine::ScrollView& view;
    engine::WidgetRect& content;
    engine::Label& shield;
    Vantor::FocusIndexedItemBinder& binder;
};

class SpecialBinderTest : public testsupport::BinderTestScreen {
protected:
    MapScreen shop;

    // A child of the screen holding the component C, fields set before it comes to life.
    template <class C>
    C& Make(SceneObject& object, std::initializer_list<std::pair<const char*, engine::Value>> fields) {
        // Switched off before the component is attached: on an active object it could wake with
        // default fields, before the loop below has set the paths and durations it reads.
        object.SetActiveSelf(false);
        C& component = object.Attach<C>();
        for (const auto& [field, value] : fields) component.SetPropertyValue(field, value);
        object.SetActiveSelf(true);
        return component;
    }
    void Bind() {
        // One frame runs with no source, so the components are already up when the view model
        // arrives. Values a test wants to see in the first binding must be set on shop before this
        // call.
        runtime.RunFrame(kFrame);
        context.SetSource(&shop);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.RunFrame(kFrame);
    }
    // A list: a viewport of 1000 x 600 with its content, and the focus binder on it.
    FocusList MakeList(bool vertical, std::initializer_list<std::pair<const char*, engine::Value>> fields,
                       Vector2 contentSize, Vector2 start) {
        SceneObject& object = screen.CreateChild("List");
        object.Attach<engine::WidgetRect>().SetSizeAdjust({1000, 600});
        auto& view = object.Attach<engine::ScrollView>();
        // Exactly one axis scrolls. The cases expect the position on that axis to change and the
        // other coordinate to stay as it started.
        view.SetVertical(vertical);
        view.SetHorizontal(!vertical);
        auto& content = object.CreateChild("Content").Attach<engine::WidgetRect>();
        content.SetSizeAdjust(contentSize);
        content.SetPosition(start);
        view.SetContent(&content);
        auto& shield = object.CreateChild("Shield").Attach<engine::Label>();
        auto& binder = Make<Vantor::FocusIndexedItemBinder>(object, fields);
        // Set after Make has switched the object on again, but still before any frame has run.
        // Callers must run a frame before they give the context its source.
        binder.SetPropertyValue("path", std::string("Focus"));
        binder.SetPropertyValue("protectGroup", &shield);
        return {view, content, shield, binder};
    }
};

TEST_F(SpecialBinderTest, TheContentGlidesToThePlaceOfTheChosenItemByRowOrColumn) {
    struct Case {
        // One list layout and the place its content should glide to. The four offsets are top,
        // down, left and right; target is the whole position, so it also pins down the coordinate
        // that must not move.
        bool vertical;
        int32_t fixedCount;
        float top, down, left, right;
        Vector2 contentSize;
        int32_t index;
        Vector2 target;
    };
    const Vector2 tall{1000, 1000};
    const Vector2 wide{3000, 600};
    // Vertical: item 7 at three a row is in row 2, so 2 x 100 - 20 = 180. Content 150 high holds
    // that to 150, and a down offset of 30 to 120. Horizontal: item 3 starts at 600, less half the
    // viewport 500, giving -100; content 1050 wide allows just 1000 - 1050 = -50. A left offset of
    // 150 lowers the upper bound from 0 to -150. In the last case the lower bound is 1000 - 500 -
    // 100 = 400, above the upper bound of 0, and 400 is expected.
    const Case cases[] = {
        // Vertical: items 100 high, three a row, 20 above; the x stays.
        {true, 3, 20, 0, 0, 0, tall, 0, {7, 0}},
        {true, 3, 20, 0, 0, 0, tall, 2, {7, 0}},
        {true, 3, 20, 0, 0, 0, tall, 3, {7, 80}},
        {true, 3, 20, 0, 0, 0, tall, 7, {7, 180}},
        {true, 3, 20, 0, 0, 0, {1000, 150}, 7, {7, 150}},
        {true, 3, 20, 30, 0, 0, {1000, 150}, 7, {7, 120}},
        {true, 0, 20, 0, 0, 0, tall, 0, {7, 0}},
        {true, 0, 20, 0, 0, 0, tall, 2, {7, 180}},
        // Horizontal: items 200 wide in a viewport 1000 wide; the y stays.
        {false, 1, 0, 0, 0, 0, wide, 3, {-100, 7}},
        {false, 1, 0, 0, 0, 0, {1050, 600}, 3, {-50, 7}},
        {false, 1, 0, 0, 150, 0, wide, 1, {-150, 7}},
        {false, 1, 0, 0, 0, 0, wide, 0, {0, 7}},
        {false, 2, 0, 0, 0, 0, wide, 3, {0, 7}},
        {false, 0, 0, 0, 0, 0, wide, 5, {0, 7}},
        {false, 1, 0, 0, 0, 100, {500, 600}, 1, {400, 7}},  // bounds crossed: the lower one wins
    };
    for (const Case& c : cases) {
        MapScreen model;
        auto list = MakeList(c.vertical,
                             {{"fixedCount", c.fixedCount}, {"topOffset", c.top}, {"downOffset", c.down},
                              {"leftOffset", c.left}, {"rightOffset", c.right}, {"itemSize", Vector2{200, 100}},
                              {"lerpDuration", 0.25f}},
                             c.contentSize, c.vertical ? Vector2{7, 40} : Vector2{40, 7});
        // Written straight to the field, as nothing is bound yet. Starting from -1 makes each
        // index of the table a new value for SetFocus, 0 included, which is also the field's
        // default.
        model.focus = -1;
        runtime.RunFrame(kFrame);
        context.SetSource(&model);
        model.SetFocus(c.index);
        // The glide takes 0.25 s, which is two frames. The third lets it finish, since a glide
        // still counts as running in the frame in which it reaches its target.
        Frames(3);
        EXPECT_EQ(list.content.Position(), c.target)
            << (c.vertical ? "vertical " : "horizontal ") << c.fixedCount << " item " << c.index;
        EXPECT_FALSE(list.binder.IsGliding());
        // The model is local to the loop while the context lives on, so the source has to be taken
        // away before the model goes. The frame that follows carries out the list's destruction,
        // so the next case starts without it.
        context.SetSource(nullptr);
        list.view.Owner().DestroyAtFrameEnd();
        runtime.RunFrame(kFrame);
    }
}

TEST_F(SpecialBinderTest, AGlideShieldsTheListUntilItEndsExactlyOnTheTargetAndMinusOneChangesNothing) {
    shop.focus = -1;
    auto list = MakeList(true, {{"fixedCount", 1}, {"itemSize", Vector2{200, 100}}, {"lerpDuration", 1.0f}},
                         {1000, 2000}, {0, 0});
    // Raised by hand, so that finding it down after the first frame proves that the binder lowered
    // it, not that it began that way.
    list.shield.SetTakesTouches(true);
    Bind();
    EXPECT_FALSE(list.shield.TakesTouches()) << "the shield is down from the first frame";
    EXPECT_EQ(list.content.Position(), (Vector2{0, 0})) << "-1 chooses nothing";

    shop.SetFocus(4);
    EXPECT_TRUE(list.shield.TakesTouches());
    // Item 4 lies at 4 x 100 = 400. A quarter of the one second glide is a quarter of the way,
    // 100, so the motion is linear.
    runtime.RunFrame(0.25);
    EXPECT_EQ(list.content.Position(), (Vector2{0, 100}));
    runtime.RunFrame(0.25);
    // The content stands at 200 here. The restart takes that as its new beginning and a full
    // second for the remaining 200, so half a second later it is at 300 and not yet at 400.
    shop.Touch("Focus");  // the same index again starts over from here
    runtime.RunFrame(0.5);
    EXPECT_EQ(list.content.Position(), (Vector2{0, 300}));
    runtime.RunFrame(0.5);
    EXPECT_EQ(list.content.Position(), (Vector2{0, 400}));
    EXPECT_TRUE(list.shield.TakesTouches()) << "one second has not yet passed since the restart";
    // The target was reached in the frame before, at exactly one second. It takes one more frame
    // for the glide to end and the shield to drop, with the position unchanged.
    runtime.RunFrame(0.25);
    EXPECT_FALSE(list.shield.TakesTouches());
    EXPECT_EQ(list.content.Position(), (Vector2{0, 400}));

    shop.SetFocus(-1);
    EXPECT_FALSE(list.shield.TakesTouches());
    EXPECT_FALSE(list.binder.IsGliding());
    EXPECT_EQ(list.binder.SelectIndex(), -1);
}

TEST_F(SpecialBinderTest, AFiredValueAnimationWritesTheStartAtOnceThenRisesToTheEndAndAResetWritesTheStart) {
    shop.gold = 5;
    shop.changeStart = 0;
    shop.changeEnd = 10;
    SceneObject& object = screen.CreateChild("Gold");
    auto& binder = Make<Vantor::ChangeableValueBinder>(object, {{"path", std::string("Gold")}});
    Bind();
    EXPECT_EQ(binder.CurrentValue(), 5.0f);
    // Forgets any writes made while binding, so the list holds what the trigger causes and nothing
    // else.
    shop.goldWrites.clear();

    shop.change->SetTrigger();
    EXPECT_THAT(shop.goldWrites, ElementsAre(0));
    // Half a second is four frames, at 1/4, 1/2, 3/4 and all of the way. Quadratic easing gives 2
    // x 0.25 x 0.25 = 0.125, so 1.25 of 10, then 5, 8.75 and 10. With the start written by the
    // trigger that makes five values; the fifth frame adds none.
    Frames(5);
    EXPECT_THAT(shop.goldWrites, ElementsAre(FloatEq(0), FloatEq(1.25f), FloatEq(5), FloatEq(8.75f), FloatEq(10)))
        << "half a second, eased in and out";
    shop.change->ResetTrigger();
    EXPECT_THAT(shop.goldWrites.back(), FloatEq(0));

    // The trigger belongs to shop and still exists after this. Firing it again below shows that
    // the binder really stopped listening, since two frames pass without a write.
    context.SetSource(nullptr);
    EXPECT_EQ(binder.ChangeTrigger(), nullptr) << "the trigger goes with the view model";
    shop.goldWrites.clear();
    shop.change->SetTrigger();
    Frames(2);
    EXPECT_TRUE(shop.goldWrites.empty());
}

TEST_F(SpecialBinderTest, FixedViewsAreHandedOutInTurnSoTheFourthItemTakesTheFirstView) {
    SceneObject& nodes = screen.CreateChild("Nodes");
    std::vector<SceneObject*> views;
    engine::List<engine::Ref<SceneObject>> items;
    for (const char* name : {"N0", "N1", "N2"}) {
        SceneObject& view = nodes.CreateChild(name);
        // The context is what receives the slot, so each fixed view needs one of its own; the
        // checks below read the slot back from it.
        view.Attach<Vantor::DataContext>();
        views.push_back(&view);
        items.Add(&view);
    }
    SceneObject& board = screen.CreateChild("Board");
    SceneObject& map = screen.CreateChild("Map");
    // Kept off until both components and their fields are in place, for the same reason as in
    // Make, which can't be used here because it attaches a single component.
    map.SetActiveSelf(false);
    map.Attach<Vantor::ContainerPreprocess>().SetPropertyValue("items", &items);
    auto& binder = map.Attach<Vantor::ConstantContainerControlBinder>();
    binder.SetPropertyValue("sourcePath", std::string("Slots"));
    binder.SetPropertyValue("container", &board);
    map.SetActiveSelf(true);
    std::vector<std::shared_ptr<specialtest::MapSlot>> slots;
    for (int i = 0; i < 4; ++i) slots.push_back(std::make_shared<specialtest::MapSlot>());
    shop.slots.AddRange(slots);
    Bind();

    // Views go round by index: slot 3 takes 3 % 3 = 0, the view that slot 0 had. The two then
    // share it, and its context shows the later one, slot 3.
    EXPECT_EQ(binder.GetCollectionBinding()->ViewOf(engine::Value(slots[3].get())), views[0]);
    EXPECT_EQ(views[0]->Find<Vantor::DataContext>()->Source(), slots[3].get());
    EXPECT_EQ(views[1]->Find<Vantor::DataContext>()->Source(), slots[1].get());
    EXPECT_EQ(views[0]->Parent(), &board) << "moved under the container";
    shop.slots.RemoveAt(1);
    EXPECT_EQ(views[1]->Parent(), &board) << "a view given back stays where it is";
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

TEST_F(SpecialBinderTest, WithoutViewsOrTheirHolderTheCollectionGetsNoViewsAndThatIsLogged) {
    shop.slots.Add(std::make_shared<specialtest::MapSlot>());
    shop.slots.Add(std::make_shared<specialtest::MapSlot>());
    SceneObject& empty = screen.CreateChild("Empty");
    // Has the holder but no items in it, so the failure comes up per slot: two slots, two
    // messages. The object below lacks the holder altogether, which is reported once however many
    // slots there are.
    empty.Attach<Vantor::ContainerPreprocess>();
    empty.Attach<Vantor::ConstantContainerControlBinder>().SetPropertyValue("sourcePath", std::string("Slots"));
    SceneObject& bare = screen.CreateChild("Bare");
    auto& alone = bare.Attach<Vantor::ConstantContainerControlBinder>();
    alone.SetPropertyValue("sourcePath", std::string("Slots"));
    Bind();
    EXPECT_EQ(log.Count("Items count is empty."), 2u) << "once for each item";
    EXPECT_EQ(log.Count("preprocess is null (SceneObject 'Bare')"), 1u);
    EXPECT_EQ(alone.GetCollectionBinding()->ViewCount(), 0u);
}

TEST_F(SpecialBinderTest, TheViewsAreTakenFromTheContentAndReplacedByCopiesInTheirPlaces) {
    SceneObject& content = screen.CreateChild("Content");
    for (const char* name : {"Old0", "Plain", "Old1"}) {
        SceneObject& child = content.CreateChild(name);
        auto& rect = child.Attach<engine::WidgetRect>();
        // The fourth character tells the names apart: '1' puts Old1 at x 50, while '0' in Old0 and
        // 'i' in Plain give 10. Old1 can then be recognised later by where its copy stands.
        rect.SetPosition({name[3] == '1' ? 50.0f : 10.0f, 5});
        rect.SetScale({2, 2, 1});
        rect.SetRotation(engine::Quaternion::FromEuler({0, 0, 30}));
        // Having a context is what marks a child as a view. Plain goes without one and must be
        // passed over both when the views are collected and when they are replaced.
        if (name[0] == 'O') child.Attach<Vantor::DataContext>();
    }
    // Made outside the content, so the template is neither collected as a view nor counted among
    // the content's children.
    SceneObject& node = runtime.CreateObject("Node");
    node.Attach<Vantor::DataContext>();
    node.Attach<engine::WidgetRect>();
    auto& preprocess = screen.CreateChild("Map").Attach<Vantor::ContainerPreprocess>();
    preprocess.SetPropertyValue("content", &content);
    preprocess.SetPropertyValue("replaceTemplate", &node);

    // Has to come before ReplaceLevelNode, which is expected to replace the two views gathered
    // here.
    preprocess.SaveLevelNode();
    ASSERT_EQ(preprocess.Items().size(), 2u);
    EXPECT_EQ(preprocess.Items()[1]->Name(), "Old1");

    preprocess.ReplaceLevelNode();
    // Lets the old views' removal take effect before the children are counted: two copies and
    // Plain make three.
    runtime.RunFrame(kFrame);
    ASSERT_EQ(preprocess.Items().size(), 2u);
    EXPECT_EQ(preprocess.Items()[0]->Name(), "Node0");
    EXPECT_EQ(preprocess.Items()[1]->Name(), "Node1");
    const auto& placed = *preprocess.Items()[1]->Find<engine::WidgetRect>();
    EXPECT_EQ(placed.Position(), (Vector2{50, 5}));
    EXPECT_EQ(placed.Scale(), (engine::Vector3{2, 2, 1}));
    EXPECT_EQ(placed.Rotation(), engine::Quaternion::FromEuler({0, 0, 30}));
    EXPECT_EQ(content.ChildCount(), 3u) << "the old views are gone, the plain child stays";
}

TEST_F(SpecialBinderTest, ADelayedFlipRunsOnRealTimeWhileTheGameIsPaused) {
    SceneObject& shown = screen.CreateChild("Shown");
    SceneObject& hidden = screen.CreateChild("Hidden");
    hidden.SetActiveSelf(false);
    // One object on and one off, so a flip shows in both directions: each has its state reversed
    // rather than all being set alike.
    engine::List<engine::Ref<SceneObject>> objects{&shown, &hidden};
    SceneObject& object = screen.CreateChild("Flipper");
    auto& binder = Make<Vantor::DelayReverseObjectEnableBinder>(
        object, {{"sourcePath", std::string("Flip")}, {"delayTime", 2.0f}, {"enableObjects", &objects}});
    Bind();
    // Game time stands still from here on, so any progress of the delay can come from real time
    // alone.
    runtime.GetTime().SetScale(0);

    shop.flip->SetTrigger();
    runtime.RunFrame(0.5);
    shop.flip->SetTrigger();  // fired again: the delay starts over
    runtime.RunFrame(0.5);
    // 2.0 s have now passed since the first firing but 1.5 s since the second. Still pending means
    // that the second firing restarted the delay instead of adding another.
    runtime.RunFrame(1.0);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_TRUE(binder.IsPending());
    runtime.RunFrame(0.5);
    EXPECT_FALSE(shown.ActiveSelf()) << "two real seconds after the last firing";
    EXPECT_TRUE(hidden.ActiveSelf());
    EXPECT_FALSE(binder.IsPending());

    // A firing taken back before its delay is over. The three seconds that follow are longer than
    // the delay, so a flip that had survived the reset would show.
    shop.flip->SetTrigger();
    shop.flip->ResetTrigger();
    runtime.RunFrame(3);
    EXPECT_TRUE(hidden.ActiveSelf()) << "a reset drops the flip";
    // Unlike the animated number's binder, which lets its trigger go with the source, this one
    // still flips on a trigger fired afterwards.
    context.SetSource(nullptr);
    shop.flip->SetTrigger();
    runtime.RunFrame(3);
    EXPECT_FALSE(hidden.ActiveSelf()) << "it keeps the last trigger it was given";
}

TEST_F(SpecialBinderTest, AModelDisplayIsMarkedDirtyOncePerNewNameAndAValueThatIsNoTextIsIgnored) {
    specialtest::FakeDisplays fake;
    // Declared after fake, so it is destroyed first and the hook's installation doesn't outlast
    // the object it points to.
    const Vantor::ModelDisplayHook::Scoped installed(fake);
    SceneObject& model = screen.CreateChild("Model");
    SceneObject& numbered = screen.CreateChild("Numbered");
    fake.displays[&model].templateName = "Box";
    fake.displays[&numbered].templateName = "Box";
    SceneObject& plain = screen.CreateChild("Plain");
    Make<Vantor::UI3DModelItemBinder>(
        model, {{"templateNamePath", std::string("ModelName")}, {"dirtyPath", std::string("ModelDirty")}});
    Make<Vantor::UI3DModelItemBinder>(
        numbered, {{"templateNamePath", std::string("Level")}, {"dirtyPath", std::string("ModelDirty")}});
    Make<Vantor::UI3DModelItemBinder>(plain, {{"templateNamePath", std::string("ModelName")}});
    // Differs from the display's "Box", so the first binding marks the display dirty. The flag's
    // own binding then writes the view model's false over that mark.
    shop.modelName = "Cat";
    Bind();

    EXPECT_EQ(fake.displays[&model].templateName, "Cat");
    EXPECT_FALSE(fake.displays[&model].dirty) << "the flag's binding comes second and sets it as the view model has it";
    shop.SetModelName("Dog");
    EXPECT_TRUE(fake.displays[&model].dirty);
    // Cleared by hand, as a display would do after drawing, so that the next check can tell a new
    // mark from the old one.
    fake.displays[&model].dirty = false;  // drawn
    shop.Touch("ModelName");
    EXPECT_FALSE(fake.displays[&model].dirty) << "the same name again";
    shop.SetModelName(std::nullopt);
    EXPECT_EQ(fake.displays[&model].templateName, std::nullopt);
    EXPECT_TRUE(fake.displays[&model].dirty);
    // ModelDirty is false already, so it goes to true first to make the false after it a change.
    // That false must also clear the mark left by the empty name.
    shop.SetModelDirty(true);
    shop.SetModelDirty(false);
    EXPECT_FALSE(fake.displays[&model].dirty) << "the flag is set as it is";

    // Level is a number, so the write is refused with a message and the display keeps its name.
    // Plain has no display at all and gets a message of its own below.
    EXPECT_EQ(fake.displays[&numbered].templateName, "Box");
    EXPECT_EQ(log.Count("A model's template name is a text, not Int32"), 1u);
    EXPECT_EQ(log.Count("Require Text Component (SceneObject 'Plain')"), 1u);
}

TEST_F(SpecialBinderTest, ARotatorTurnsItsObjectAboutItsOwnAxesInGameTimeOrSetsTheTurn) {
    SceneObject& object = screen.CreateChild("Model");
    auto& turn = object.Attach<engine::Rotation>();
    turn.SetLocalEulerAngles({90, 0, 0});
    auto& rotator = Make<Vantor::Rotator>(object, {{"rotateSpeed", engine::Vector3{0, 0, 60}}, {"autoRotate", true}});
    runtime.RunFrame(0.25);
    runtime.RunFrame(0.5);
    runtime.GetTime().SetScale(0);
    // With the scale at 0 this second adds nothing. What counts is 0.25 + 0.5 = 0.75 s at 60
    // degrees a second, which is 45.
    runtime.RunFrame(1);
    // 45 degrees about its own z, which the x turn has laid along the parent's y.
    const engine::Vector3 turned = turn.LocalRotation().Rotate({1, 0, 0});
    // A 45 degree turn takes the object's x axis halfway towards its own y, which the 90 degree x
    // turn has laid along the parent's z. Hence equal shares in x and z; turning about the
    // parent's z would have put the second share in y.
    EXPECT_NEAR(turned.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(turned.z, 0.7071f, 1e-3f);

    // Replaces the turn instead of adding to it: the angles read back are the ones given, with
    // nothing left of the 90 and 45 degrees before.
    rotator.SetRotation({10, 20, 30});
    const engine::Vector3 set = turn.LocalEulerAngles();
    EXPECT_NEAR(set.x, 10, 1e-3f);
    EXPECT_NEAR(set.y, 20, 1e-3f);
    EXPECT_NEAR(set.z, 30, 1e-3f);

    // Needed for what follows, since the rotator runs on game time and the spinner would not move
    // while the scale is 0.
    runtime.GetTime().SetScale(1);
    SceneObject& icon = screen.CreateChild("Spinner");
    auto& rect = icon.Attach<engine::WidgetRect>();
    Make<Vantor::Rotator>(icon, {{"rotateSpeed", engine::Vector3{0, 0, -90}}, {"autoRotate", true}});
    runtime.RunFrame(0.5);
    runtime.RunFrame(0.5);
    // -90 degrees a second for one second takes the x axis to (0, -1, 0).
    const engine::Vector3 spun = rect.Rotation().Rotate({1, 0, 0});
    EXPECT_NEAR(spun.x, 0, 1e-3f) << "a widget turns through its rect";
    EXPECT_NEAR(spun.y, -1, 1e-3f);

    // Has neither a Rotation nor a rect to turn, so it logs a message naming the object.
    Make<Vantor::Rotator>(screen.CreateChild("Loose"), {{"autoRotate", true}});
    runtime.RunFrame(kFrame);
    EXPECT_EQ(log.Count("Require Rotation Component (SceneObject 'Loose')"), 1u);
}

}  // namespace
