// The selectors and setters: a screen shows, hides, colours and restyles its objects by values of
// its view model, wired by scene fields alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFile.h"
#include "engine/widgets/Label.h"
#include "framework/binding/BindableObject.h"
#include "framework/binding/DataContext.h"
#include "framework/binding/ValueConverterProvider.h"
#include "framework/binding/binders/BoolSelector.h"
#include "framework/binding/binders/ColorSetter.h"
#include "framework/binding/binders/CustomizedBinder.h"
#include "framework/binding/binders/CustomizedSetter.h"
#include "framework/binding/binders/IntSelector.h"
#include "framework/binding/binders/StringSelector.h"
#include "framework/screens/ParticleHook.h"
#include "tests/support/CallbackJournal.h"
#include "tests/support/CapturingLogSink.h"

namespace selectortest {

// The view model: one property of each kind the selectors and setters bind.
class BadgeScreen : public Vantor::BindableObject {
    ENGINE_OBJECT(BadgeScreen, Vantor::BindableObject)
public:
    // Optional, so that no text and an empty text are two different values; it starts as no text,
    // which several tests rely on.
    std::optional<std::string> text;
    int32_t number = 0;
    bool flag = false;

    // The name passed here has to equal the one in Describe, since bindings look the property up
    // and hear of its changes by that name.
    void SetText(std::optional<std::string> value) { SetProperty(text, std::move(value), "Text"); }
    void SetNumber(int32_t value) { SetProperty(number, value, "Number"); }
    void SetFlag(bool value) { SetProperty(flag, value, "Flag"); }
    // Tells of a change with the value as it is.
    void Touch(const char* name) { NotifyPropertyChanged(name); }

private:
    static void Describe(engine::TypeBuilder<BadgeScreen>& t) {
        t.Property("Text", &BadgeScreen::text, &BadgeScreen::SetText);
        t.Property("Number", &BadgeScreen::number, &BadgeScreen::SetNumber);
        t.Property("Flag", &BadgeScreen::flag, &BadgeScreen::SetFlag);
    }
};
ENGINE_REGISTER(BadgeScreen)

// Stands in for the platform widgets: counts every show and hide asked of an object, then does
// the default.
class CountingParticles : public Vantor::ParticleHook {
public:
    // Counted by object name and for each call, also when the object is already in the state asked
    // for.
    std::map<std::string, int> calls;
    void SetParticleActive(engine::SceneObject& object, bool active) override {
        ++calls[object.Name()];
        ParticleHook::SetParticleActive(object, active);
    }
};

// Makes text upper case; registered by name for the custom binder.
class UpperConverter : public Vantor::IValueConverter {
public:
    std::string_view Name() const override { return "Upper"; }
    // A null value is turned into an empty text; any other value has to hold a string.
    engine::Value Convert(const engine::Value& value, const engine::ValueType&) const override {
        std::string text = value.IsNull() ? "" : value.As<std::string>();
        // The detour through unsigned char is needed because toupper is undefined for negative
        // values, which a plain char can have.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
    // Upper case cannot be undone, so the way back passes the value on as it is.
    engine::Value ConvertBack(const engine::Value& value, const engine::ValueType&) const override { return value; }
};

}  // namespace selectortest

namespace {

using engine::SceneObject;
using selectortest::BadgeScreen;
using testing::ElementsAre;

constexpr double kFrame = 1.0 / 8;

// A screen of the objects the cases name ("X", "Y", "A", "B", "S", and "Title" with a label), and
// the component under test on "Tested".
class SelectorTest : public testing::Test {
protected:
    testsupport::CapturingLogSink log;
    engine::Runtime runtime{1};
    BadgeScreen model;
    // Null until Build has run, so Root and the helpers that go through it may be used only after
    // that.
    engine::Scene* scene = nullptr;

    // The root of the scene built last. Once it has been destroyed, a new Build must come before
    // the next use.
    SceneObject& Root() const { return scene->RootAt(0); }
    // Searches the root's direct children only and throws for an unknown name, so a misspelt name
    // fails the test with a message.
    SceneObject& Object(const std::string& name) const {
        for (size_t i = 0; i < Root().ChildCount(); ++i) {
            if (Root().ChildAt(i).Name() == name) return Root().ChildAt(i);
        }
        throw std::runtime_error("no object " + name);
    }
    engine::Label& Title() const { return *Object("Title").Find<engine::Label>(); }
    Vantor::DataContext& Context() const { return *Root().Find<Vantor::DataContext>(); }

    // Builds the screen with the component's JSON on "Tested", runs its first frame and binds it.
    void Build(const std::string& component) {
        // The component text is pasted into a JSON array, so it may hold several components
        // separated by commas, as the colour test does to put a Label beside its setter.
        const engine::SceneFile file = engine::SceneFile::Parse(
            R"({"objects": [{"name": "Screen", "components": [{"type": "DataContext"}], "children": [
                {"name": "X"}, {"name": "Y"}, {"name": "A"}, {"name": "B"}, {"name": "S"},
                {"name": "Title", "components": [{"type": "Label"}]},
                {"name": "Tested", "components": [)" + component + "]}]}]}",
            "Badge.json");
        engine::SceneBuilder builder(runtime, file);
        scene = &builder.Build("Badge");
        builder.Activate();
        // This frame runs before there is a source: a component that lacks something it needs has
        // logged it by the end of Build and has made no binding.
        runtime.RunFrame(kFrame);
        // Setting the source writes the model's present values to the component at once, so a test
        // can check the starting state directly after Build.
        Context().SetSource(&model);
    }

    // The named objects that are active.
    std::vector<std::string> Shown(std::initializer_list<const char*> names) const {
        std::vector<std::string> shown;
        for (const char* name : names) {
            // Looks at the object's own switch, and keeps the order in which the names were asked
            // for, so expected lists have to use that order too.
            if (Object(name).ActiveSelf()) shown.emplace_back(name);
        }
        return shown;
    }
};

TEST_F(SelectorTest, EachSelectorShowsTheObjectsItsValuePicksAndHidesTheOthers) {
    struct Case {
        const char* what;
        const char* component;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*write)(BadgeScreen&);
        // Written in the order A, B, S, X, Y in which the loop asks. Objects that the component
        // does not name stay active, so they appear in the expected lists as well.
        std::vector<std::string> shown;  // of X, Y, A, B, S
    };
    // The config's number stands on the left of the comparison. With Greater and the number 3, 1 >
    // 3 fails and hides A, while 5 > 3 holds and shows B. With LessEqual and 3, both 4 <= 3 and 6
    // <= 3 fail, so A, B and the shared S are hidden. With NotEqual and 2, the configs 1 and 3
    // match and 2 does not, so A and S are shown and B is hidden.
    const Case cases[] = {
        {"the first config of a text only",
         R"({"type": "StringSelector", "fields": {"path": "Text", "configs": [
             {"value": "a", "targets": ["Screen/X"]}, {"value": "a", "targets": ["Screen/Y"]}]}})",
         [](BadgeScreen& m) { m.SetText("a"); }, {"A", "B", "S", "X"}},
        {"a text no config has hides them all",
         R"({"type": "StringSelector", "fields": {"path": "Text", "configs": [
             {"value": "a", "targets": ["Screen/X"]}, {"value": "b", "targets": ["Screen/Y"]}]}})",
         [](BadgeScreen& m) { m.SetText("c"); }, {"A", "B", "S"}},
        {"a null text matches even an empty value nowhere",
         R"({"type": "StringSelector", "fields": {"path": "Text", "configs": [
             {"value": "", "targets": ["Screen/X"]}, {"value": "b", "targets": ["Screen/Y"]}]}})",
         [](BadgeScreen& m) { m.SetText(std::nullopt); }, {"A", "B", "S"}},
        {"the comparison is exact",
         R"({"type": "StringSelector", "fields": {"path": "Text", "configs": [{"value": "Rain", "targets": ["Screen/X"]}]}})",
         [](BadgeScreen& m) { m.SetText("rain"); }, {"A", "B", "S", "Y"}},
        {"Greater: the config's number on the left",
         R"({"type": "IntSelector", "fields": {"path": "Number", "testFunction": "Greater", "configs": [
             {"value": 1, "targets": ["Screen/A"]}, {"value": 5, "targets": ["Screen/B"]}]}})",
         [](BadgeScreen& m) { m.SetNumber(3); }, {"B", "S", "X", "Y"}},
        {"Always shows all",
         R"({"type": "IntSelector", "fields": {"path": "Number", "testFunction": "Always", "configs": [
             {"value": 1, "targets": ["Screen/A"]}, {"value": 5, "targets": ["Screen/B"]}]}})",
         [](BadgeScreen& m) { m.SetNumber(-7); }, {"A", "B", "S", "X", "Y"}},
        {"Never hides all",
         R"({"type": "IntSelector", "fields": {"path": "Number", "testFunction": "Never", "configs": [
             {"value": 1, "targets": ["Screen/A"]}, {"value": 5, "targets": ["Screen/B"]}]}})",
         [](BadgeScreen& m) { m.SetNumber(1); }, {"S", "X", "Y"}},
        {"a shared object is shown when one of its configs matches",
         R"({"type": "IntSelector", "fields": {"path": "Number", "testFunction": "Equal", "configs": [
             {"value": 1, "targets": ["Screen/A", "Screen/S"]}, {"value": 2, "targets": ["Screen/B", "Screen/S"]}]}})",
         [](BadgeScreen& m) { m.SetNumber(2); }, {"B", "S", "X", "Y"}},
        {"a shared object is hidden when none matches",
         R"({"type": "IntSelector", "fields": {"path": "Number", "testFunction": "LessEqual", "configs": [
             {"value": 4, "targets": ["Screen/A", "Screen/S"]}, {"value": 6, "targets": ["Screen/B", "Screen/S"]}]}})",
         [](BadgeScreen& m) { m.SetNumber(3); }, {"X", "Y"}},
        {"several configs match at once",
         R"({"type": "IntSelector", "fields": {"path": "Number", "testFunction": "NotEqual", "configs": [
             {"value": 1, "targets": ["Screen/A"]}, {"value": 2, "targets": ["Screen/B"]}, {"value": 3, "targets": ["Screen/S"]}]}})",
         [](BadgeScreen& m) { m.SetNumber(2); }, {"A", "S", "X", "Y"}},
        {"a flag shows targets",
         R"({"type": "BoolSelector", "fields": {"path": "Flag", "targets": ["Screen/A"], "inverseTargets": ["Screen/B"]}})",
         [](BadgeScreen& m) { m.SetFlag(true); }, {"A", "S", "X", "Y"}},
        {"inverse: true shows inverseTargets",
         R"({"type": "BoolSelector", "fields": {"path": "Flag", "inverse": true, "targets": ["Screen/A"],
             "inverseTargets": ["Screen/B"]}})",
         [](BadgeScreen& m) { m.SetFlag(true); }, {"B", "S", "X", "Y"}},
        {"an object in both lists is shown either way",
         R"({"type": "BoolSelector", "fields": {"path": "Flag", "targets": ["Screen/A", "Screen/S"],
             "inverseTargets": ["Screen/B", "Screen/S"]}})",
         [](BadgeScreen& m) { m.SetFlag(false); }, {"B", "S", "X", "Y"}},
    };
    for (const Case& c : cases) {
        // Puts the same starting values back for each case, whatever the case before wrote. The
        // fields are set directly, as no source is attached here and nobody needs to be told.
        model.text = "a";
        model.number = 100;
        model.flag = true;
        Build(c.component);
        c.write(model);
        EXPECT_EQ(Shown({"A", "B", "S", "X", "Y"}), c.shown) << c.what;
        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u) << c.what;
        // Taken off before the objects go, so that the model is bound to one screen at a time.
        Context().SetSource(nullptr);
        Root().DestroyAtFrameEnd();
        // The old screen is destroyed only at the end of a frame, so one has to run before the
        // next Build.
        runtime.RunFrame(kFrame);
    }
}

TEST_F(SelectorTest, ATestFunctionThatIsNoneOfTheEightIsLoggedAtEachWriteAndMatchesNothing) {
    // Built with a valid function, so the writes made during Build log nothing and the count below
    // starts from zero.
    Build(R"({"type": "IntSelector", "fields": {"path": "Number", "testFunction": "Always", "configs": [
        {"value": 1, "targets": ["Screen/A"]}]}})");
    auto& selector = *Object("Tested").Find<Vantor::IntSelector>();
    // Set in code after the build, with a number that belongs to no enumerator.
    selector.testFunction = static_cast<Vantor::IntSelector::TestFunction>(9);
    model.SetNumber(1);
    model.SetNumber(2);
    EXPECT_FALSE(Object("A").ActiveSelf());
    // One config and two writes give two lines; the selector does not go quiet after the first.
    EXPECT_EQ(log.Count("Unsupported function 9"), 2u);
    // Asked directly, the unknown function does not match even equal numbers. This comes after the
    // count, so it cannot disturb it.
    EXPECT_FALSE(selector.TestValue(1, 1));
}

TEST_F(SelectorTest, EveryWriteAppliesTheWholeSelectionAgainButLeavesAnObjectInItsStateAlone) {
    selectortest::CountingParticles particles;
    // Declared after particles, so it is destroyed first and the hook is no longer installed when
    // the counter goes away.
    const Vantor::ParticleHook::Scoped installed(particles);
    testsupport::CallbackJournal journal;
    Build(R"({"type": "StringSelector", "fields": {"path": "Text", "configs": [
        {"value": "on", "targets": ["Screen/X"]}, {"value": "off", "targets": ["Screen/Y"]}]}})");
    // Only X gets a journal, so the switching of Y leaves no lines in it.
    Object("X").Attach<testsupport::JournalComponent>();
    // The null text at Build matched no config and hid X; this shows it again, so that the next
    // write has something to hide.
    model.SetText("on");
    // Both records are emptied here, so that only the two writes below are counted.
    journal.Clear();
    particles.calls.clear();

    model.SetText("off");
    model.Touch("Text");  // the same value again
    // The change to off asks for X to be hidden, and the repeated notification asks again: two
    // calls for X, and likewise two for Y to be shown.
    EXPECT_EQ(particles.calls["X"], 2) << "each write goes through the particle switch";
    EXPECT_EQ(particles.calls["Y"], 2);
    // At the second call X is already inactive, so its components are not told again.
    EXPECT_THAT(journal.lines, ElementsAre("X.OnDisabled")) << "hidden once, not again";
    EXPECT_THAT(Shown({"X", "Y"}), ElementsAre("Y"));
}

TEST_F(SelectorTest, ASelectorThatNamesNoObjectSaysSoAndStaysInert) {
    // Three ways to name no object: a config without targets, no configs at all, and a list whose
    // only entry is null.
    for (const char* component : {
             R"({"type": "StringSelector", "fields": {"path": "Text", "configs": [{"value": "a"}]}})",
             R"({"type": "IntSelector", "fields": {"path": "Number"}})",
             R"({"type": "BoolSelector", "fields": {"path": "Flag", "targets": [null]}})",
         }) {
        Build(component);
        EXPECT_EQ(log.Count("The selector names no objects to show or hide (SceneObject 'Tested')"), 1u) << component;
        // No binding was made, so the three writes below reach nothing.
        EXPECT_TRUE(Context().BindingList().empty()) << component;
        model.SetText("a");
        model.SetNumber(3);
        model.SetFlag(false);
        // Being inert means that all five objects stay as they were built, which is active;
        // nothing is hidden for want of a match.
        EXPECT_EQ(Shown({"A", "B", "S", "X", "Y"}).size(), 5u);
        // Emptied in each round, so that the expected count of one holds for each component by
        // itself.
        log.Clear();
        Context().SetSource(nullptr);
        Root().DestroyAtFrameEnd();
        runtime.RunFrame(kFrame);
    }
}

TEST_F(SelectorTest, AColorSetterGivesTheFirstMatchingConfigsColourElseItsDefault) {
    // The Label has to be on the same object, since it is what the setter colours; the second half
    // of the test leaves it out. Gold is listed twice to show which config wins.
    Build(R"({"type": "Label"}, {"type": "ColorSetter", "fields": {"path": "Text", "defaultColor": "#808080",
        "configs": [{"value": "Gold", "color": "#FFD700"}, {"value": "Gold", "color": "#000000"}]}})");
    auto& label = *Object("Tested").Find<engine::Label>();
    // Hex 80 is 128, so each channel is 128 / 255. The colours are compared for equality, so the
    // expected value is worked out as a fraction and not rounded by hand.
    const engine::Colour grey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
    EXPECT_EQ(label.GetColour(), grey) << "the text starts null";
    model.SetText("Gold");
    // FF is 255 and gives 1, D7 is 215, and 00 gives 0. The black of the second Gold config is
    // never used.
    EXPECT_EQ(label.GetColour(), (engine::Colour{1, 215 / 255.0f, 0, 1}));
    model.SetText("Silver");
    EXPECT_EQ(label.GetColour(), grey);

    Root().DestroyAtFrameEnd();
    runtime.RunFrame(kFrame);
    // Without a Label there is nothing to colour: the setter says so and makes no binding.
    Build(R"({"type": "ColorSetter", "fields": {"path": "Text"}})");
    EXPECT_EQ(log.Count("Require Visual Component (SceneObject 'Tested')"), 1u);
    EXPECT_TRUE(Context().BindingList().empty());
}

TEST_F(SelectorTest, ACustomizedSetterAppliesAStyleLineByLineAndSkipsTheLinesItCannotApply) {
    // Of the five lines of the Locked style, the second and the fifth can be applied. The first
    // names a property that the label does not have, the third has no value type, and the fourth
    // gives a text that is no number. Each of these three is logged and passed over.
    Build(R"({"type": "CustomizedSetter", "fields": {"path": "Text", "target": "Screen/Title#Label",
        "defaultStyle": {"setters": [{"targetPath": "text", "value": {"valueType": "String", "stringValue": "plain"}}]},
        "configs": [{"value": "Locked", "style": {"setters": [
            {"targetPath": "glow", "value": {"valueType": "Float", "floatValue": 2}},
            {"targetPath": "fontSize", "value": {"valueType": "Integer", "intValue": 30}},
            {"targetPath": "text", "value": {"valueType": "None", "stringValue": "ignored"}},
            {"targetPath": "fontSize", "value": {"valueType": "String", "stringValue": "big"}},
            {"targetPath": "colour", "value": {"valueType": "Color", "colorValue": "#FF0000"}}]}}]}})");
    // The default style is already applied during Build, when the source is set with its text
    // still null.
    EXPECT_EQ(Title().Text(), "plain") << "no config matches the null text";

    model.SetText("Locked");
    // The later line for the same property fails on the text big and leaves the 30 in place.
    EXPECT_EQ(Title().FontSize(), 30);
    EXPECT_EQ(Title().GetColour(), (engine::Colour{1, 0, 0, 1})) << "the last line is applied";
    // A style changes only the properties its lines can set, so the text from the default style
    // remains although another style now applies.
    EXPECT_EQ(Title().Text(), "plain");
    EXPECT_EQ(log.Count("Invalid propery glow, targetType=Label"), 1u);
    EXPECT_EQ(log.Count("Invalid value type None, targetType=Label"), 1u);
    EXPECT_EQ(log.Count("Invalid value big for property fontSize, targetType=Label"), 1u);

    Root().DestroyAtFrameEnd();
    runtime.RunFrame(kFrame);
    log.Clear();
    // Without a target the setter logs it once and makes no binding.
    Build(R"({"type": "CustomizedSetter", "fields": {"path": "Text"}})");
    EXPECT_EQ(log.Count("target is null (SceneObject 'Tested')"), 1u);
    EXPECT_TRUE(Context().BindingList().empty());
}

TEST_F(SelectorTest, AValueOfAnUnknownKindIsLoggedAndGivesNull) {
    Vantor::UnionObject value;
    // A number outside the enumeration; the value answers with a log line and null instead of
    // throwing.
    value.valueType = static_cast<Vantor::UnionObject::ValueType>(12);
    EXPECT_TRUE(value.GetBoxedValue().IsNull());
    EXPECT_EQ(log.Count("Unsupported value type 12"), 1u);
    value.valueType = Vantor::UnionObject::ValueType::Vector3;
    // The value type decides which field is boxed, so type and field have to be set as a pair.
    value.vector3Value = {1, 2, 3};
    EXPECT_EQ(value.GetBoxedValue(), engine::Value(engine::Vector3{1, 2, 3}));
}

TEST_F(SelectorTest, ACustomizedBinderBindsEachConfigThroughItsConverter) {
    const selectortest::UpperConverter upper;
    // The provider is one instance for the whole process and is given the address of a local
    // object, so the converter has to be taken out again before this test ends. It is registered
    // before Build, because the binder looks names up while it binds.
    Vantor::ValueConverterProvider::Instance().Register("Upper", &upper);
    // Set before Build, so the first values written to the label are already these.
    model.text = "rain";
    model.number = 3;
    Build(R"({"type": "CustomizedBinder", "fields": {"target": "Screen/Title#Label", "configs": [
        {"path": "Number", "targetPath": "fontSize"},
        {"path": "Text", "targetPath": "text", "converterName": "Upper"},
        {"path": "Number", "targetPath": "font", "converterName": "NoSuchConverter"}]}})");
    // Can be removed this early because the bindings have found their converters by now: the
    // change to sun further down still arrives in upper case. The object itself has to live as
    // long as those bindings.
    Vantor::ValueConverterProvider::Instance().Unregister("Upper", &upper);

    EXPECT_EQ(Title().FontSize(), 3);
    EXPECT_EQ(Title().Text(), "RAIN");
    // The number 3 goes into a text property, so the default converter makes the text "3" of it.
    EXPECT_EQ(Title().Font(), "3") << "an unknown name gets the default converter";
    model.SetText("sun");
    EXPECT_EQ(Title().Text(), "SUN");
    // All three configs are bound, the one with the unknown converter name included.
    EXPECT_EQ(Object("Tested").Find<Vantor::CustomizedBinder>()->BindingList().size(), 3u);

    Root().DestroyAtFrameEnd();
    runtime.RunFrame(kFrame);
    // A config alone is not enough: without a target the binder logs it and leaves the context
    // without bindings.
    Build(R"({"type": "CustomizedBinder", "fields": {"configs": [{"path": "Text", "targetPath": "text"}]}})");
    EXPECT_EQ(log.Count("target is null (SceneObject 'Tested')"), 1u);
    EXPECT_TRUE(Context().BindingList().empty());
}

TEST_F(SelectorTest, ACopiedRowSelectsAmongItsOwnObjects) {
    // The row is inactive, as a template is, and its selector names a child of that same row by
    // its full path in the scene.
    const engine::SceneFile file = engine::SceneFile::Parse(
        R"({"objects": [{"name": "List", "children": [
            {"name": "Row", "active": false, "components": [{"type": "DataContext"},
                {"type": "BoolSelector", "fields": {"path": "Flag", "targets": ["List/Row/Star"]}}],
             "children": [{"name": "Star"}]}]}]})",
        "Rows.json");
    engine::SceneBuilder builder(runtime, file);
    // Built without the fixture's Build, so scene stays null and helpers such as Object and Shown
    // cannot be used in this test.
    SceneObject& list = builder.Build("Rows").RootAt(0);
    builder.Activate();
    SceneObject& original = list.ChildAt(0);

    // Copying redirects the reference to the star: the original's selector names the original's
    // child, and the copy's selector names the copy's child.
    SceneObject& copy = runtime.Copy(original, &list);
    // The copy starts inactive like the row it was made from, so it has to be switched on before
    // its selector can bind.
    copy.SetActiveSelf(true);
    runtime.RunFrame(kFrame);
    BadgeScreen item;
    // The flag of a new item is false, so setting the source hides the star of the copy at once.
    // The original has no source and keeps its star as it was built.
    copy.Find<Vantor::DataContext>()->SetSource(&item);
    EXPECT_FALSE(copy.ChildAt(0).ActiveSelf()) << "the copy's own star";
    EXPECT_TRUE(original.ChildAt(0).ActiveSelf()) << "not the template's";
    item.SetFlag(true);
    EXPECT_TRUE(copy.ChildAt(0).ActiveSelf());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

}  // namespace
