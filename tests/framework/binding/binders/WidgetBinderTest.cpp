// The widget binders: a scene wires them by their fields, each shows its source values on its
// widget, and the input binders write the player's changes back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFile.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MotionGraph.h"
#include "engine/widgets/OptionPicker.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Switch.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/ValueSlider.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/AnimatorTrigger.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/DataContext.h"
#include "framework/binding/SpriteNameConverter.h"
#include "framework/binding/binders/AnimatorBinder.h"
#include "framework/binding/binders/ComponentGetter.h"
#include "framework/binding/binders/DelayEnableObjectBinder.h"
#include "framework/binding/binders/ImageBinder.h"
#include "framework/binding/binders/InputFieldBinder.h"
#include "framework/binding/binders/MaskFillBinder.h"
#include "framework/binding/binders/SetImageSizeBinder.h"
#include "framework/binding/binders/SliderBinder.h"
#include "framework/binding/binders/TextBinder.h"
#include "tests/support/BinderTestScreen.h"

namespace bindertest {

// The view model of every test here; each setter counts its writes.
class ProfileScreen : public Vantor::BindableObject {
    ENGINE_OBJECT(ProfileScreen, Vantor::BindableObject)
public:
    // Rises with each call of Set, whether a test or a binder makes it, so a test can tell the two
    // apart by counting. It is raised even for a value equal to the stored one.
    int writes = 0;

    // The name must be the one given to Describe, because the binders' paths use those names. A
    // test that assigns a member directly skips both the count and the notification, which is fine
    // only while no source is set.
    template <class T>
    void Set(T& storage, T value, const char* name) {
        ++writes;
        SetProperty(storage, std::move(value), name);
    }

    int32_t level = 3;
    std::optional<std::string> title;
    float progress = 0.25f;
    engine::Colour tint{1, 0, 0, 1};
    bool canEdit = false;
    engine::Vector2 offset{5, 6};
    // 15 lies inside the bound range of 10 to 20 but outside a range of 0 to 1, so the slider test
    // can tell whether the range arrived before the value.
    float volume = 15;
    float volumeMin = 10;
    float volumeMax = 20;
    bool music = false;
    float scroll = 0;
    engine::Vector2 listPosition;
    int32_t quality = 0;
    engine::List<std::string> qualities{"Low", "High", "Best"};
    std::string nickname = "Ann";
    engine::CharacterValidator* validator = nullptr;
    float delay = 0.5f;
    bool happy = false;
    std::unique_ptr<Vantor::AnimatorTrigger> wave = std::make_unique<Vantor::AnimatorTrigger>();
    std::optional<engine::Sprite> portrait;
    std::string icon = "Icon_jinbi";
    engine::Component* content = nullptr;

private:
    // Gives each member the name that the binders' path fields look up. The helper below is used
    // where a write should be counted and notified.
    static void Describe(engine::TypeBuilder<ProfileScreen>& t) {
        Field(t, "Level", &ProfileScreen::level);
        Field(t, "Title", &ProfileScreen::title);
        Field(t, "Progress", &ProfileScreen::progress);
        Field(t, "Tint", &ProfileScreen::tint);
        Field(t, "CanEdit", &ProfileScreen::canEdit);
        Field(t, "Offset", &ProfileScreen::offset);
        Field(t, "Volume", &ProfileScreen::volume);
        Field(t, "VolumeMin", &ProfileScreen::volumeMin);
        Field(t, "VolumeMax", &ProfileScreen::volumeMax);
        Field(t, "Music", &ProfileScreen::music);
        Field(t, "Scroll", &ProfileScreen::scroll);
        Field(t, "ListPosition", &ProfileScreen::listPosition);
        Field(t, "Quality", &ProfileScreen::quality);
        // Handed to the builder directly, so this property does not go through Set and a write to
        // it would not be counted.
        t.Field("Qualities", &ProfileScreen::qualities);
        Field(t, "Nickname", &ProfileScreen::nickname);
        Field(t, "Validator", &ProfileScreen::validator);
        Field(t, "Delay", &ProfileScreen::delay);
        Field(t, "Happy", &ProfileScreen::happy);
        // Read-only, and a plain pointer: the view model keeps ownership. A binder must therefore
        // drop the trigger when the source goes, which the trigger test checks.
        t.Property("Wave", [](const ProfileScreen& s) { return s.wave.get(); });
        Field(t, "Portrait", &ProfileScreen::portrait);
        Field(t, "Icon", &ProfileScreen::icon);
        Field(t, "Content", &ProfileScreen::content);
    }
    // A property read from the member and written through Set, which notifies.
    template <class T>
    static void Field(engine::TypeBuilder<ProfileScreen>& t, const char* name, T ProfileScreen::*member) {
        // Both lambdas keep copies of the member pointer and of the name pointer, so the name must
        // outlive the type description. The string literals in Describe do.
        t.Property(
            name, [member](const ProfileScreen& s) { return s.*member; },
            [member, name](ProfileScreen& s, T value) { s.Set(s.*member, std::move(value), name); });
    }
};
ENGINE_REGISTER(ProfileScreen)

}  // namespace bindertest

namespace {

using bindertest::ProfileScreen;
using engine::SceneObject;
using engine::Vector2;

// An eighth of a second is exact in binary, so frame times add up without rounding: four frames
// are exactly 0.5 s, which the delay test depends on.
constexpr double kFrame = 1.0 / 8;

// The base supplies the runtime, the screen object, the data context and the log. A test builds
// its widgets under the screen, runs a frame, and only then sets the source.
class WidgetBinderTest : public testsupport::BinderTestScreen {
protected:
    ProfileScreen profile;

    // A child of the screen holding the widget W and a binder B with its scene fields.
    template <class W, class B>
    std::pair<W&, B&> Widget(const std::string& name, std::initializer_list<std::pair<const char*, engine::Value>> fields) {
        // The widget is attached before the binder, and the fields are set before any frame runs,
        // so the binder finds both when it starts. The returned references hold until the object
        // is destroyed.
        SceneObject& object = screen.CreateChild(name);
        W& widget = object.Attach<W>();
        B& binder = object.Attach<B>();
        // Fields are set by their names, the way a scene file sets them, so a renamed field fails
        // here too.
        for (const auto& [field, value] : fields) binder.SetPropertyValue(field, value);
        return {widget, binder};
    }
    // For tests that use the shared profile. The frame comes first so that the binders have
    // started and are known to the context when the source arrives.
    void Bind() {
        runtime.RunFrame(kFrame);
        context.SetSource(&profile);
    }
};

TEST_F(WidgetBinderTest, ASceneWiresItsBindersByTheirFieldsAndTheyShowTheSource) {
    // The label on Level serves two writers: its own TextBinder and the picker that names it as
    // its caption. The interactable binder sits on another object than the switch it controls and
    // reaches it by its path.
    const engine::SceneFile file = engine::SceneFile::Parse(R"({"objects": [
        {"name": "Profile", "components": [{"type": "DataContext"}], "children": [
            {"name": "Level", "components": [{"type": "Label"},
                {"type": "TextBinder", "fields": {"path": "Level", "formatString": "Lv.{0}"}}]},
            {"name": "Bar", "components": [{"type": "WidgetRect"}, {"type": "Picture"},
                {"type": "FillAmountBinder", "fields": {"path": "Progress"}},
                {"type": "ColorBinder", "fields": {"path": "Tint"}},
                {"type": "RectTransformBinder", "fields": {"anchoredPositionPath": "Offset"}}]},
            {"name": "Edit", "components": [{"type": "Switch"}, {"type": "ToggleBinder", "fields": {"path": "Music"}}]},
            {"name": "Buttons", "components": [
                {"type": "InteractableBinder", "fields": {"path": "CanEdit", "targets": ["Profile/Edit"]}}]},
            {"name": "Quality", "components": [{"type": "OptionPicker", "fields": {"caption": "Profile/Level"}},
                {"type": "DropdownBinder", "fields": {"valuePath": "Quality", "stringOptionsPath": "Qualities"}}]}]}]})",
                                                            "Profile.json");
    engine::SceneBuilder builder(runtime, file);
    engine::Scene& scene = builder.Build("Profile");
    builder.Activate();
    runtime.RunFrame(kFrame);
    SceneObject& root = scene.RootAt(0);
    // Assigned directly, since nothing is bound yet. Index 1 of Low, High, Best makes the picker
    // write "High" into the shared label.
    profile.quality = 1;
    root.Find<Vantor::DataContext>()->SetSource(&profile);

    EXPECT_EQ(root.ChildAt(0).Find<engine::Label>()->Text(), "High") << "the picker's caption, written last";
    const SceneObject& bar = root.ChildAt(1);
    EXPECT_EQ(bar.Find<engine::Picture>()->FillAmount(), 0.25f);
    EXPECT_EQ(bar.Find<engine::Picture>()->GetColour(), (engine::Colour{1, 0, 0, 1}));
    EXPECT_EQ(bar.Find<engine::WidgetRect>()->Position(), (Vector2{5, 6}));
    // CanEdit starts as false, so the switch must have been turned off by the binder on Buttons.
    EXPECT_FALSE(root.ChildAt(2).Find<engine::Switch>()->Interactable());
    auto& picker = *root.ChildAt(4).Find<engine::OptionPicker>();
    EXPECT_THAT(picker.Options().Items(), testing::ElementsAre("Low", "High", "Best"));
    EXPECT_EQ(picker.Selected(), 1);

    // Only Level is notified, so the text binder writes the label again while the picker stays
    // silent, and "Lv.4" replaces "High".
    profile.Set(profile.level, 4, "Level");
    EXPECT_EQ(root.ChildAt(0).Find<engine::Label>()->Text(), "Lv.4");
    profile.Set(profile.canEdit, true, "CanEdit");
    EXPECT_TRUE(root.ChildAt(2).Find<engine::Switch>()->Interactable());
    // An empty log shows that each path, field and target of the scene was found without
    // complaint.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(WidgetBinderTest, ATextBinderShowsTheValueFormattedOrAsItsTextAndNullAsNothing) {
    // One row of the table: the source path, the format string (empty for none) and the text the
    // label must show.
    struct Case {
        const char* path;
        const char* format;
        const char* shown;
    };
    // An unset Title counts as empty text, so "Lv.{0}" leaves just "Lv.". Progress is 0.25,
    // exactly halfway between 0.2 and 0.3, and F1 must round it away from zero, to 0.3.
    const Case cases[] = {
        {"Level", "Lv.{0}", "Lv.3"},  {"Level", "", "3"},         {"Title", "", ""},
        {"Title", "Lv.{0}", "Lv."},   {"Progress", "{0:F1}", "0.3"}, {"Tint", "", "Colour(1, 0, 0, 1)"},
    };
    for (const Case& c : cases) {
        auto [label, binder] = Widget<engine::Label, Vantor::TextBinder>(
            c.path, {{"path", std::string(c.path)}, {"formatString", std::string(c.format)}});
        // No case expects this text, so a label that ends up empty proves that the binder wrote
        // the empty text itself.
        label.SetText("unset");
        runtime.RunFrame(kFrame);
        context.SetSource(&profile);
        EXPECT_EQ(label.Text(), c.shown) << c.path << " " << c.format;
        context.SetSource(nullptr);
        EXPECT_EQ(label.Text(), c.shown) << "a text binder keeps what it showed";
        // The object goes only when a frame ends, hence the frame after it. Left alive, the old
        // binder would bind again with the next case's source.
        binder.Owner().DestroyAtFrameEnd();
        runtime.RunFrame(kFrame);
    }
}

TEST_F(WidgetBinderTest, ABinderWithoutItsWidgetSaysSoOnceAndBindsNothing) {
    SceneObject& plain = screen.CreateChild("Plain");
    // Neither binder has its widget beside it on this object.
    plain.Attach<Vantor::TextBinder>().SetPropertyValue("path", std::string("Level"));
    plain.Attach<Vantor::SliderBinder>().SetPropertyValue("valuePath", std::string("Volume"));
    Bind();
    // A second frame, so that a message repeated in each frame would be counted twice.
    runtime.RunFrame(kFrame);
    EXPECT_EQ(log.Count("Require Text Component (SceneObject 'Plain')"), 1u);
    EXPECT_EQ(log.Count("Require Slider Component (SceneObject 'Plain')"), 1u);
    EXPECT_TRUE(context.BindingList().empty());
}

TEST_F(WidgetBinderTest, ASliderGetsItsRangeBeforeItsValueAndWritesThePlayersMovesBackAtOnce) {
    auto [slider, binder] = Widget<engine::ValueSlider, Vantor::SliderBinder>(
        "Volume", {{"valuePath", std::string("Volume")},
                   {"minValuePath", std::string("VolumeMin")},
                   {"maxValuePath", std::string("VolumeMax")}});
    // The first values travel from source to slider only. If setting them counted as a player's
    // move, the write count checked below would not be 0.
    Bind();
    EXPECT_EQ(slider.Minimum(), 10.0f);
    EXPECT_EQ(slider.Maximum(), 20.0f);
    EXPECT_EQ(slider.Value(), 15.0f) << "a value set before its range would have been clamped to 0 .. 1";
    EXPECT_EQ(profile.writes, 0);

    // No frame is run before the checks, so the write must happen inside the call.
    slider.Slide(18);
    EXPECT_EQ(profile.volume, 18.0f);
    EXPECT_EQ(profile.writes, 1);
    // One write came from the slide and one from this call. If the slider echoed the new value
    // back, the count would be 3.
    profile.Set(profile.volume, 12.0f, "Volume");
    EXPECT_EQ(slider.Value(), 12.0f);
    EXPECT_EQ(profile.writes, 2) << "the source's own change is not written back";

    context.SetSource(nullptr);
    slider.Slide(19);  // unbound: nothing is written
    EXPECT_EQ(profile.volume, 12.0f);
}

TEST_F(WidgetBinderTest, TheInputBindersWriteThePlayersChangesBack) {
    SceneObject& toggleObject = screen.CreateChild("Music");
    auto& toggle = toggleObject.Attach<engine::Switch>();
    // These binders are attached by their registered type names, as a scene file does it, and so
    // are known here only by name.
    toggleObject.Attach("ToggleBinder").SetPropertyValue("path", std::string("Music"));
    SceneObject& barObject = screen.CreateChild("Scroll");
    auto& bar = barObject.Attach<engine::ScrollBar>();
    barObject.Attach("ScrollbarBinder").SetPropertyValue("path", std::string("Scroll"));
    SceneObject& pickerObject = screen.CreateChild("Quality");
    auto& picker = pickerObject.Attach<engine::OptionPicker>();
    // Without an options path the binder leaves the options alone, so the test adds them by hand.
    // They must exist before the source sets the selection.
    pickerObject.Attach("DropdownBinder").SetPropertyValue("valuePath", std::string("Quality"));
    picker.AddOption("Low");
    picker.AddOption("High");
    SceneObject& viewObject = screen.CreateChild("List");
    auto& viewport = viewObject.Attach<engine::WidgetRect>();
    viewport.SetSizeAdjust({100, 100});
    auto& view = viewObject.Attach<engine::ScrollView>();
    auto& content = viewObject.CreateChild("Content").Attach<engine::WidgetRect>();
    // The content is 200 taller than the viewport and exactly as wide, so it can scroll only up
    // and down.
    content.SetSizeAdjust({100, 300});
    view.SetContent(&content);
    viewObject.Attach("ScrollRectBinder").SetPropertyValue("path", std::string("ListPosition"));
    Bind();

    toggle.Flip();
    bar.Slide(0.75f);
    picker.Choose(1);
    content.SetPosition({0, 0});  // the player drags the content to the middle
    // The content was moved directly, not through the view, so the view gets a frame to report it.
    // In the middle, 100 of the 200 overhang is scrolled: 100 / 200 = 0.5. Across there is nothing
    // to scroll, so x stays 0.
    runtime.RunFrame(kFrame);
    EXPECT_TRUE(profile.music);
    EXPECT_EQ(profile.scroll, 0.75f);
    EXPECT_EQ(profile.quality, 1);
    EXPECT_EQ(profile.listPosition, (Vector2{0, 0.5f}));
    // One write for each of the four widgets, so neither the first binding nor an echo has written
    // anything.
    EXPECT_EQ(profile.writes, 4);
}

TEST_F(WidgetBinderTest, AnInputBinderWritesPerKeystrokeOrOnlyWhenTheEditEnds) {
    for (const char* trigger : {"ValueChanged", "EditEnd"}) {
        // A fresh model for each round starts the write count at 0 and the nickname at "Ann".
        ProfileScreen model;
        auto [input, binder] = Widget<engine::TextInput, Vantor::InputFieldBinder>(
            trigger, {{"textPath", std::string("Nickname")}, {"updateSourceTrigger", std::string(trigger)}});
        runtime.RunFrame(kFrame);
        context.SetSource(&model);
        EXPECT_EQ(input.Text(), "Ann");

        input.BeginEdit();
        // Two characters, so two writes when each keystroke counts: "Anni", then "Annie". With
        // EditEnd the model still holds "Ann" until EndEdit below.
        input.Type("ie");
        const bool perKeystroke = std::string(trigger) == "ValueChanged";
        EXPECT_EQ(model.nickname, perKeystroke ? "Annie" : "Ann") << trigger;
        EXPECT_EQ(model.writes, perKeystroke ? 2 : 0) << trigger;
        input.EndEdit();
        EXPECT_EQ(model.nickname, "Annie") << trigger;
        // The model dies at the end of this round, so the context must let go of it first.
        context.SetSource(nullptr);
        binder.Owner().DestroyAtFrameEnd();
        runtime.RunFrame(kFrame);
    }
}

TEST_F(WidgetBinderTest, AnInputBinderInstallsTheBoundValidatorAndTakesItAwayWithTheViewModel) {
    // A validator returns the character to insert, or 0 to refuse it. This one lets only digits
    // through.
    engine::CharacterValidator digits([](std::string_view, size_t, char32_t c) -> char32_t {
        return c >= U'0' && c <= U'9' ? c : 0;
    });
    profile.validator = &digits;
    auto [input, binder] = Widget<engine::TextInput, Vantor::InputFieldBinder>(
        "Code", {{"textPath", std::string("Nickname")}, {"validateInputPath", std::string("Validator")}});
    Bind();
    EXPECT_EQ(input.Validator(), &digits);
    input.BeginEdit();
    // The x is refused and the 1 is appended to the bound "Ann", which gives "Ann1".
    input.Type("x1");
    EXPECT_EQ(input.Text(), "Ann1");

    // Only its address matters: the test checks that a change of the property swaps the installed
    // validator.
    engine::CharacterValidator other;
    profile.Set(profile.validator, &other, "Validator");
    EXPECT_EQ(input.Validator(), &other);
    // The validators belong to the test and are held by plain pointers, so an input that kept one
    // after the view model went could call a destroyed object.
    context.SetSource(nullptr);
    EXPECT_EQ(input.Validator(), nullptr);
    EXPECT_EQ(binder.ValidateInput(), nullptr);
}

TEST_F(WidgetBinderTest, ATriggerFiredWhileItsGraphIsInactiveReplaysOnlyWhenEnabledWithinOneFrame) {
    // Zero and one frame between the firing and the enabling still replay the trigger; two frames
    // are too late and it is lost.
    for (const int framesBetween : {0, 1, 2}) {
        ProfileScreen model;
        auto [graph, binder] = Widget<engine::MotionGraph, Vantor::AnimatorBinder>(
            "Model", {{"path", std::string("Wave")},
                      {"parameterType", std::string("Trigger")},
                      {"parameterName", std::string("Wave")}});
        runtime.RunFrame(kFrame);
        context.SetSource(&model);
        model.wave->SetTrigger();
        // Consuming reports whether the trigger was set and clears it, so the next part starts
        // with it unset.
        EXPECT_TRUE(graph.ConsumeTrigger("Wave")) << "an active graph takes it at once";

        // Graph and binder share this object, so both are switched off together. The binder has to
        // remember the firing until it is enabled again.
        graph.Owner().SetActiveSelf(false);
        model.wave->SetTrigger();
        for (int i = 0; i < framesBetween; ++i) runtime.RunFrame(kFrame);
        graph.Owner().SetActiveSelf(true);
        // This looks without consuming, so a replayed trigger stays set for the next step.
        EXPECT_EQ(graph.IsTriggerSet("Wave"), framesBetween <= 1) << framesBetween << " frames between";

        // A second round of disabling and enabling. An unconsumed replay is still there
        // afterwards, and the trigger that came too late must not turn up now either.
        graph.Owner().SetActiveSelf(false);
        graph.Owner().SetActiveSelf(true);
        EXPECT_EQ(graph.ConsumeTrigger("Wave"), framesBetween <= 1) << "replayed once at most";
        EXPECT_FALSE(graph.IsTriggerSet("Wave"));

        context.SetSource(nullptr);
        EXPECT_EQ(binder.TriggerValue(), nullptr) << "the trigger binding lets go of the trigger";
        // The model still owns the trigger and can fire it, but with the source gone nothing may
        // reach the graph.
        model.wave->SetTrigger();
        EXPECT_FALSE(graph.IsTriggerSet("Wave"));
        binder.Owner().DestroyAtFrameEnd();
        runtime.RunFrame(kFrame);
    }
}

TEST_F(WidgetBinderTest, AValueSetWhileTheGraphIsInactiveIsSetWhenItIsEnabledAgain) {
    // The source property and the graph's parameter have different names here, so neither can be
    // mistaken for the other.
    auto [graph, binder] = Widget<engine::MotionGraph, Vantor::AnimatorBinder>(
        "Face", {{"path", std::string("Happy")},
                 {"parameterType", std::string("Bool")},
                 {"parameterName", std::string("Smile")}});
    Bind();
    graph.Owner().SetActiveSelf(false);
    // The change reaches the binder although its object is inactive. The graph keeps its old value
    // until the enabling, when the binder sets the one it remembered.
    profile.Set(profile.happy, true, "Happy");
    EXPECT_FALSE(graph.GetBool("Smile"));
    graph.Owner().SetActiveSelf(true);
    EXPECT_TRUE(graph.GetBool("Smile"));
    EXPECT_TRUE(binder.BoolValue());
}

TEST_F(WidgetBinderTest, AMaskFillSizesItsRectangleBetweenTheOffsetAndTheFullSize) {
    struct Case {
        bool revert;
        bool horizontal;
        float value;
        Vector2 size;
    };
    // Along the chosen axis the size is offset + (full - offset) * value, with the value held to 0
    // .. 1 and turned into 1 - value by revert. Half of the width gives 20 + 180 * 0.5 = 110, half
    // of the height 20 + 20 * 0.5 = 30. The other axis keeps its size.
    const Case cases[] = {
        {true, true, 0, {200, 40}},    {true, true, 1, {20, 40}},   {false, true, 0.5f, {110, 40}},
        {false, false, 0.5f, {200, 30}}, {false, true, 2, {200, 40}}, {false, true, -1, {20, 40}},
    };
    for (const Case& c : cases) {
        ProfileScreen model;
        model.progress = c.value;
        SceneObject& object = screen.CreateChild("Mask");
        auto& rect = object.Attach<engine::WidgetRect>();
        // The full size that the fill is measured against, so it is set before the binder starts.
        rect.SetSizeAdjust({200, 40});
        auto& binder = object.Attach<Vantor::MaskFillBinder>();
        binder.SetPropertyValue("revert", c.revert);
        binder.SetPropertyValue("isHorizontal", c.horizontal);
        binder.SetPropertyValue("fillAmountSourcePath", std::string("Progress"));
        binder.SetPropertyValue("offset", 20.0f);
        runtime.RunFrame(kFrame);
        context.SetSource(&model);
        EXPECT_EQ(rect.Size(), c.size) << c.revert << c.horizontal << " " << c.value;
        // The model is local to this round, and the next one creates another object named Mask, so
        // both the source and the object are cleared away.
        context.SetSource(nullptr);
        object.DestroyAtFrameEnd();
        runtime.RunFrame(kFrame);
    }
}

TEST_F(WidgetBinderTest, DelayedObjectsAppearTheDelayAfterEachEnablingOnTheRealClock) {
    SceneObject& holder = screen.CreateChild("Holder");
    // A sibling of the holder, not its child, so only the binder can hide or show it along with
    // the holder.
    SceneObject& badge = screen.CreateChild("Badge");
    engine::List<engine::Ref<SceneObject>> objects{&badge};
    holder.SetActiveSelf(false);  // as a scene does, the fields are set before it comes to life
    auto& binder = holder.Attach<Vantor::DelayEnableObjectBinder>();
    binder.SetPropertyValue("path", std::string("Delay"));
    binder.SetPropertyValue("objects", engine::Value(&objects));
    holder.SetActiveSelf(true);
    // The enabling itself hides the objects, before any frame and before a delay is bound.
    EXPECT_FALSE(badge.ActiveSelf());
    // Four frames are 0.5 s of real time but only 0.05 s of game time, so a delay on game time
    // would still be running at the check below.
    runtime.GetTime().SetScale(0.1);  // game time is slowed, the delay is not
    // Runs the first of the four frames and then binds the delay of 0.5 s; the three frames below
    // complete it.
    Bind();
    runtime.RunFrame(kFrame);
    runtime.RunFrame(kFrame);
    runtime.RunFrame(kFrame);
    EXPECT_TRUE(badge.ActiveSelf()) << "0.5 s after the enabling";

    holder.SetActiveSelf(false);
    EXPECT_FALSE(badge.ActiveSelf());
    holder.SetActiveSelf(true);
    runtime.RunFrame(kFrame);
    runtime.RunFrame(kFrame);
    // 0.25 s have passed here. Had the old wait gone on, it would end within the next three
    // frames; restarted, it has reached only 0.375 s after them and ends with the fourth.
    holder.SetActiveSelf(false);  // re-enabled before the delay ran out: it starts again
    holder.SetActiveSelf(true);
    runtime.RunFrame(kFrame);
    runtime.RunFrame(kFrame);
    runtime.RunFrame(kFrame);
    EXPECT_FALSE(badge.ActiveSelf());
    runtime.RunFrame(kFrame);
    EXPECT_TRUE(badge.ActiveSelf());
}

TEST_F(WidgetBinderTest, ASpriteBoundForSizeResizesThePictureToItsNativeSize) {
    SceneObject& object = screen.CreateChild("Portrait");
    auto& rect = object.Attach<engine::WidgetRect>();
    auto& picture = object.Attach<engine::Picture>();
    object.Attach<Vantor::SetImageSizeBinder>().SetPropertyValue("path", std::string("Portrait"));
    // The size is given to the sprite itself and the asset is empty, so 64 x 48 can come only from
    // the sprite.
    profile.portrait = engine::Sprite(std::make_shared<engine::Asset>("UI/Face", "", engine::AssetKind::Binary, ""),
                                      Vector2{64, 48});
    Bind();
    EXPECT_EQ(picture.GetSprite(), profile.portrait);
    EXPECT_EQ(rect.Size(), (Vector2{64, 48}));
}

TEST_F(WidgetBinderTest, AnImageBinderShowsTheSpriteItsNamedConverterFinds) {
    Vantor::SpriteTable table;
    table.spriteList = {std::make_shared<engine::Asset>("UI/Icons/Icon_jinbi", "", engine::AssetKind::Binary, "")};
    // The table belongs to the test and not to a scene, so the test makes this call itself, once
    // the list is filled.
    table.OnEnable();
    SceneObject& converters = screen.CreateChild("Converters");
    // Kept inactive until its name and table are set, so that the converter comes to life
    // complete.
    converters.SetActiveSelf(false);
    auto& converter = converters.Attach<Vantor::SpriteNameConverter>();
    converter.SetPropertyValue("converterName", std::string("Icons"));
    converter.SetSpriteTable(&table);
    converters.SetActiveSelf(true);
    // The binder knows its converter only by the name "Icons", so the converter must be live
    // before the binder looks for it. "Icon_jinbi" then matches the last part of the asset's path.
    auto [picture, binder] =
        Widget<engine::Picture, Vantor::ImageBinder>("Coin", {{"path", std::string("Icon")}, {"converterName", std::string("Icons")}});
    Bind();
    ASSERT_TRUE(picture.GetSprite().has_value());
    EXPECT_EQ(picture.GetSprite()->Name(), "Icon_jinbi");
    profile.Set(profile.icon, std::string("Icon_unknown"), "Icon");
    EXPECT_FALSE(picture.GetSprite().has_value()) << "no missing sprite set: the picture shows nothing";
}

TEST_F(WidgetBinderTest, AComponentGetterHandsItsComponentToTheViewModel) {
    SceneObject& list = screen.CreateChild("List");
    auto& content = list.Attach<engine::WidgetRect>();
    // Inactive while the getter is attached, so that it does not start before it has its target.
    list.SetActiveSelf(false);
    auto& getter = list.Attach<Vantor::ComponentGetter>();
    getter.SetPropertyValue("path", std::string("Content"));
    getter.SetPropertyValue("target", &content);
    list.SetActiveSelf(true);
    // This getter has no target but the same path. It must log and write nothing; a null written
    // by it could wipe out the component the other one handed over.
    screen.CreateChild("Empty").Attach<Vantor::ComponentGetter>().SetPropertyValue("path", std::string("Content"));
    Bind();
    EXPECT_EQ(profile.content, &content);
    EXPECT_EQ(log.Count("target is null (SceneObject 'Empty')"), 1u);
}

}  // namespace
