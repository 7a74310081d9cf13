#include "engine/scene/SceneLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/TypeBuilder.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "tests/support/CallbackJournal.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/TempFolder.h"

namespace scenetest {

enum class Mood { Calm, Happy = 4 };
ENGINE_ENUM(Mood, Calm, Happy)

class SceneTestButton : public engine::Component {
    ENGINE_OBJECT(SceneTestButton, engine::Component)
public:
    std::string label;
    std::string labelWhenCreated;

protected:
    void OnCreated() override { labelWhenCreated = label; }

private:
    static void Describe(engine::TypeBuilder<SceneTestButton>& t) { t.Field("label", &SceneTestButton::label); }
};
ENGINE_REGISTER(SceneTestButton)

// A record a list owns: a stop on a route, how long to wait there and what to see.
class SceneTestLeg : public engine::Object {
    ENGINE_OBJECT(SceneTestLeg, engine::Object)
public:
    engine::Ref<engine::SceneObject> stop;
    float seconds = 1;
    engine::List<engine::Ref<engine::SceneObject>> sights;

private:
    static void Describe(engine::TypeBuilder<SceneTestLeg>& t) {
        t.Field("stop", &SceneTestLeg::stop);
        t.Field("seconds", &SceneTestLeg::seconds);
        t.Field("sights", &SceneTestLeg::sights);
        t.Property("minutes", [](const SceneTestLeg& leg) { return leg.seconds / 60; });
    }
};
ENGINE_REGISTER(SceneTestLeg)

// A record with a list and a record of its own: a named route of stops ending with a leg.
class SceneTestRoute : public engine::Object {
    ENGINE_OBJECT(SceneTestRoute, engine::Object)
public:
    std::string name;
    engine::List<engine::Ref<engine::SceneObject>> stops;
    SceneTestLeg last;

private:
    static void Describe(engine::TypeBuilder<SceneTestRoute>& t) {
        t.Field("name", &SceneTestRoute::name);
        t.Field("stops", &SceneTestRoute::stops);
        t.Field("last", &SceneTestRoute::last);
    }
};
ENGINE_REGISTER(SceneTestRoute)

// A field of every kind a scene file writes.
class SceneTestPanel : public engine::Component {
    ENGINE_OBJECT(SceneTestPanel, engine::Component)
public:
    bool visible = false;
    int8_t layer = 0;
    uint64_t big = 0;
    float alpha = 1;
    double weight = 0;
    std::string title;
    Mood mood = Mood::Calm;
    engine::Colour tint;
    engine::Vector2 size;
    engine::Vector3 position;
    engine::Ref<engine::SceneObject> target;
    engine::Ref<SceneTestButton> button;
    engine::List<int32_t> counts;
    engine::List<Mood> moods;
    engine::List<engine::Ref<engine::SceneObject>> stops;
    engine::DateTime opens;
    engine::TimeSpan lasts;
    engine::List<engine::DateTime> holidays;
    engine::List<std::shared_ptr<SceneTestLeg>> legs;
    engine::List<std::shared_ptr<SceneTestRoute>> routes;
    SceneTestLeg home;
    std::unique_ptr<SceneTestLeg> spare;
    engine::Ref<engine::Object> anything;

private:
    static void Describe(engine::TypeBuilder<SceneTestPanel>& t) {
        t.Field("visible", &SceneTestPanel::visible);
        t.Field("layer", &SceneTestPanel::layer);
        t.Field("big", &SceneTestPanel::big);
        t.Field("alpha", &SceneTestPanel::alpha);
        t.Field("weight", &SceneTestPanel::weight);
        t.Field("title", &SceneTestPanel::title);
        t.Field("mood", &SceneTestPanel::mood);
        t.Field("tint", &SceneTestPanel::tint);
        t.Field("size", &SceneTestPanel::size);
        t.Field("position", &SceneTestPanel::position);
        t.Field("target", &SceneTestPanel::target);
        t.Field("button", &SceneTestPanel::button);
        t.Field("counts", &SceneTestPanel::counts);
        t.Field("moods", &SceneTestPanel::moods);
        t.Field("stops", &SceneTestPanel::stops);
        t.Field("opens", &SceneTestPanel::opens);
        t.Field("lasts", &SceneTestPanel::lasts);
        t.Field("holidays", &SceneTestPanel::holidays);
        t.Field("legs", &SceneTestPanel::legs);
        t.Field("routes", &SceneTestPanel::routes);
        t.Field("home", &SceneTestPanel::home);
        t.Field("spare", &SceneTestPanel::spare);
        t.Field("anything", &SceneTestPanel::anything);
        t.Property("homeSeen", [](const SceneTestPanel& p) { return &p.home; });
        t.Property("area", [](const SceneTestPanel& p) { return p.size.x * p.size.y; });
    }
};
ENGINE_REGISTER(SceneTestPanel)

}  // namespace scenetest

namespace {

using engine::Scene;
using engine::SceneLoadMode;
using engine::SceneObject;
using scenetest::Mood;
using scenetest::SceneTestButton;
using scenetest::SceneTestPanel;
using testing::ElementsAre;

constexpr double kFrame = 1.0 / 60;

// "Canvas[Panel(off)[Button], Footer], Camera": names, inactive ones marked, children in brackets.
std::string Outline(const SceneObject& object) {
    std::string text = object.Name() + (object.ActiveSelf() ? "" : "(off)");
    if (object.ChildCount() == 0) return text;
    text += "[";
    for (size_t i = 0; i < object.ChildCount(); ++i) text += (i ? ", " : "") + Outline(object.ChildAt(i));
    return text + "]";
}

std::string Outline(const Scene& scene) {
    std::string text;
    for (size_t i = 0; i < scene.RootCount(); ++i) text += (i ? ", " : "") + Outline(scene.RootAt(i));
    return text;
}

class SceneLoaderTest : public testing::Test {
protected:
    SceneLoaderTest() {
        assets.WriteFile("Scenes/scenes.json", R"({"scenes": ["First", "Second", "Broken", "Unlisted-file"]})");
        assets.WriteFile("Scenes/First.json", R"({"objects": [{"name": "Keeper"}, {"name": "Plain"}]})");
        assets.WriteFile("Scenes/Second.json", R"({"objects": [{"name": "Host", "components": [{"type": "JournalComponent"}]}]})");
        assets.WriteFile("Scenes/Stray.json", R"({"objects": []})");
        runtime.GetSceneLoader().SetResources(&resources);
    }

    engine::SceneLoader& Loader() { return runtime.GetSceneLoader(); }

    testsupport::TempFolder assets;
    engine::Resources resources{engine::PosixFileSystem::Shared(), assets.Path()};
    testsupport::CallbackJournal journal;
    engine::Runtime runtime{3};
};

constexpr const char* kFullScene = R"({
  "objects": [
    {
      "name": "Canvas",
      "components": [{"type": "SceneTestPanel", "fields": {
        "visible": true, "layer": -3, "big": 18446744073709551615, "alpha": 0.1, "weight": 2,
        "title": "你好", "mood": "Happy", "tint": "#FF800080", "size": [640, 480], "position": [1, 2.5, -3],
        "target": "Canvas/Panel", "button": "Canvas/Panel/Button",
        "counts": [1, 2, 3], "moods": ["Happy", "Calm"], "stops": ["Canvas/Footer", null],
        "opens": "2024-03-05T10:00:00", "lasts": "1.02:30:00", "holidays": ["2024-01-01", "2024-12-25"],
        "legs": [{"stop": "Canvas/Footer", "seconds": 2.5, "sights": ["Canvas/Panel", "Canvas"]}, {"stop": null}]
      }}],
      "children": [
        {"name": "Panel", "active": false, "children": [
          {"name": "Button", "components": [{"type": "SceneTestButton", "fields": {"label": "OK"}}]}
        ]},
        {"name": "Footer"}
      ]
    },
    {"name": "Camera", "components": [{"type": "SceneTestButton", "fields": {"label": "cam", "enabled": false}}]}
  ]
})";

TEST_F(SceneLoaderTest, ASceneFileBecomesTheTreeItDescribesWithEveryFieldSet) {
    assets.WriteFile("Scenes/Second.json", kFullScene);

    Scene* scene = Loader().Load("Second");

    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Name(), "Second");
    EXPECT_EQ(&runtime.ActiveScene(), scene);
    EXPECT_EQ(Outline(*scene), "Canvas[Panel(off)[Button], Footer], Camera");

    SceneObject& canvas = scene->RootAt(0);
    SceneObject& panel = canvas.ChildAt(0);
    SceneObject& button = panel.ChildAt(0);
    const auto* fields = canvas.Find<SceneTestPanel>();
    ASSERT_NE(fields, nullptr);
    EXPECT_TRUE(fields->visible);
    EXPECT_EQ(fields->layer, -3);
    EXPECT_EQ(fields->big, 18446744073709551615u);
    EXPECT_EQ(fields->alpha, 0.1f);
    EXPECT_EQ(fields->weight, 2.0);
    EXPECT_EQ(fields->title, "你好");
    EXPECT_EQ(fields->mood, Mood::Happy);
    EXPECT_EQ(fields->tint, (engine::Colour{1, 128 / 255.0f, 0, 128 / 255.0f}));
    EXPECT_EQ(fields->size, (engine::Vector2{640, 480}));
    EXPECT_EQ(fields->position, (engine::Vector3{1, 2.5f, -3}));
    EXPECT_EQ(fields->target.Get(), &panel);
    EXPECT_EQ(fields->button.Get(), button.Find<SceneTestButton>());
    EXPECT_THAT(fields->counts.Items(), ElementsAre(1, 2, 3));
    EXPECT_THAT(fields->moods.Items(), ElementsAre(Mood::Happy, Mood::Calm));
    ASSERT_EQ(fields->stops.size(), 2u);
    EXPECT_EQ(fields->stops[0].Get(), &canvas.ChildAt(1));
    EXPECT_EQ(fields->stops[1].Get(), nullptr);
    EXPECT_EQ(fields->opens, engine::DateTime(2024, 3, 5, 10, 0, 0));
    EXPECT_EQ(fields->lasts, engine::TimeSpan::FromHours(26.5));
    EXPECT_THAT(fields->holidays.Items(), ElementsAre(engine::DateTime(2024, 1, 1), engine::DateTime(2024, 12, 25)));
    // Records are made by the list and keep their defaults where the file is silent.
    ASSERT_EQ(fields->legs.size(), 2u);
    EXPECT_EQ(fields->legs[0]->stop.Get(), &canvas.ChildAt(1));
    EXPECT_EQ(fields->legs[0]->seconds, 2.5f);
    ASSERT_EQ(fields->legs[0]->sights.size(), 2u);
    EXPECT_EQ(fields->legs[0]->sights[0].Get(), &panel);
    EXPECT_EQ(fields->legs[0]->sights[1].Get(), &canvas);
    EXPECT_EQ(fields->legs[1]->stop.Get(), nullptr);
    EXPECT_TRUE(fields->legs[1]->sights.empty());
    EXPECT_EQ(fields->legs[1]->seconds, 1.0f);

    // Fields are set before the objects come to life; a disabled component is still created.
    const auto* camera = scene->RootAt(1).Find<SceneTestButton>();
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_EQ(camera->labelWhenCreated, "cam");
    EXPECT_EQ(button.Find<SceneTestButton>()->label, "OK");
    EXPECT_EQ(button.Find<SceneTestButton>()->labelWhenCreated, "");  // under an inactive object
}

TEST_F(SceneLoaderTest, RecordsHoldListsAndRecordsAndAReferenceMayNameAComponentByItsType) {
    assets.WriteFile("Scenes/Second.json", R"({"objects": [{"name": "Canvas",
        "components": [{"type": "SceneTestPanel", "fields": {
            "routes": [{"name": "loop", "stops": ["Canvas/Panel", "Canvas"], "last": {"stop": "Canvas", "seconds": 4}},
                       {"name": "none"}],
            "home": {"stop": "Canvas/Panel", "seconds": 3}, "spare": {"seconds": 5},
            "anything": "Canvas/Panel/Button#SceneTestButton"}}],
        "children": [{"name": "Panel", "children": [
            {"name": "Button", "components": [{"type": "SceneTestButton"}]}]}]}]})");

    Scene* scene = Loader().Load("Second");

    ASSERT_NE(scene, nullptr);
    SceneObject& canvas = scene->RootAt(0);
    SceneObject& panel = canvas.ChildAt(0);
    const auto& fields = *canvas.Find<SceneTestPanel>();
    ASSERT_EQ(fields.routes.size(), 2u);
    EXPECT_EQ(fields.routes[0]->name, "loop");
    ASSERT_EQ(fields.routes[0]->stops.size(), 2u);
    EXPECT_EQ(fields.routes[0]->stops[0].Get(), &panel);
    EXPECT_EQ(fields.routes[0]->stops[1].Get(), &canvas);
    EXPECT_EQ(fields.routes[0]->last.stop.Get(), &canvas);
    EXPECT_EQ(fields.routes[0]->last.seconds, 4.0f);
    EXPECT_TRUE(fields.routes[1]->stops.empty());
    EXPECT_EQ(fields.home.stop.Get(), &panel) << "a record held by value is filled in place";
    EXPECT_EQ(fields.home.seconds, 3.0f);
    ASSERT_NE(fields.spare, nullptr) << "one held through an empty pointer is made first";
    EXPECT_EQ(fields.spare->seconds, 5.0f);
    EXPECT_EQ(fields.anything.Get(), panel.ChildAt(0).Find<SceneTestButton>());
}

TEST_F(SceneLoaderTest, SingleLoadsReplaceTheScenesAdditiveLoadsJoinThem) {
    Scene* first = Loader().Load("First");
    ASSERT_NE(first, nullptr);
    runtime.KeepAcrossLoads(first->RootAt(0));
    runtime.RunFrame(kFrame);
    EXPECT_EQ(runtime.FindScene("Untitled"), nullptr);

    ASSERT_NE(Loader().Load("Second", SceneLoadMode::Additive), nullptr);
    EXPECT_EQ(runtime.ActiveScene().Name(), "First");
    EXPECT_NE(runtime.FindScene("First"), nullptr);

    EXPECT_TRUE(Loader().Unload("Second"));
    runtime.RunFrame(kFrame);
    EXPECT_EQ(runtime.FindScene("Second"), nullptr);
    EXPECT_THAT(journal.Matching("OnDestroyed"), ElementsAre("Host.OnDestroyed"));

    ASSERT_NE(Loader().Load("Second"), nullptr);
    runtime.RunFrame(kFrame);
    EXPECT_EQ(runtime.FindScene("First"), nullptr);
    EXPECT_EQ(runtime.ActiveScene().Name(), "Second");
    EXPECT_EQ(Outline(runtime.PersistentScene()), "Keeper");

    testsupport::CapturingLogSink log;
    EXPECT_FALSE(Loader().Unload("First"));
    EXPECT_FALSE(Loader().Unload("Persistent"));
    EXPECT_EQ(log.Count("is not loaded"), 2u);
}

TEST_F(SceneLoaderTest, SceneLoadedComesAfterOnEnabledAndBeforeOnStarted) {
    std::vector<std::string> seen;
    Loader().SceneLoaded().Subscribe([&](Scene& scene, SceneLoadMode mode) {
        seen.push_back(scene.Name() + (mode == SceneLoadMode::Single ? " single" : " additive"));
        for (const std::string& line : journal.lines) seen.push_back(line);
    });
    Loader().Load("Second");
    runtime.RunFrame(kFrame);
    EXPECT_THAT(seen, ElementsAre("Second single", "Host.OnCreated", "Host.OnEnabled"));
    EXPECT_THAT(journal.Matching("OnStarted"), ElementsAre("Host.OnStarted"));
}

// A scene whose first root holds a journal and a panel; the panel's fields are the case's.
std::string WithPanelFields(const std::string& fields) {
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "JournalComponent"}, {"type": "SceneTestPanel", "fields": )" +
           fields + R"(}], "children": [{"name": "Panel"}]}]})";
}

// Objects each the only child of the one before, depth deep.
std::string Nested(size_t depth) {
    std::string text = R"({"objects": [)";
    for (size_t i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    for (size_t i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

TEST_F(SceneLoaderTest, AMistakeInTheFileIsAnErrorNamingWhereAndNothingOfTheSceneStays) {
    struct Case {
        std::string file;
        std::vector<std::string> fragments;
    };
    const std::string panel = "object 'Canvas', component 'SceneTestPanel', field ";
    const Case cases[] = {
        {R"({"objects": [{"name": "Canvas", "components": [{"type": "JournalComponent"}], "children": [
            {"name": "Panel", "components": [{"type": "NoSuchWidget"}]}]}]})",
         {"object 'Canvas/Panel', component 'NoSuchWidget': unknown component type 'NoSuchWidget'"}},
        {R"({"objects": [{"name": "Canvas", "components": [{"type": "SceneObject"}]}]})",
         {"'SceneObject' is not a component type"}},
        {WithPanelFields(R"({"colour": 1})"), {panel + "'colour': unknown field"}},
        {WithPanelFields(R"({"area": 4})"), {panel + "'area': the field is read-only"}},
        {WithPanelFields(R"({"alpha": "opaque"})"), {panel + "'alpha': expected a number, got \"opaque\""}},
        {WithPanelFields(R"({"layer": 300})"), {panel + "'layer': cannot convert Int64 300 to Int8"}},
        {WithPanelFields(R"({"visible": 1})"), {panel + "'visible': expected true or false, got 1"}},
        {WithPanelFields(R"({"title": 5})"), {panel + "'title': expected text, got 5"}},
        {WithPanelFields(R"({"mood": "Sad"})"), {panel + "'mood': expected one of Mood's names (Calm, Happy)"}},
        {WithPanelFields(R"({"mood": 4})"), {panel + "'mood': expected one of Mood's names"}},
        {WithPanelFields(R"({"tint": [1, 2, 0]})"), {panel + "'tint': expected a colour"}},
        {WithPanelFields(R"({"tint": "#12345"})"), {panel + "'tint': expected a colour"}},
        {WithPanelFields(R"({"size": [1, 2, 3]})"), {panel + "'size': expected a vector [x, y]"}},
        {WithPanelFields(R"({"alpha": 1e300})"), {panel + "'alpha': cannot convert Double 1e+300 to Float"}},
        {WithPanelFields(R"({"target": "Canvas/Nope"})"), {panel + "'target': no object at path \"Canvas/Nope\""}},
        {WithPanelFields(R"({"target": "Canvas//Panel"})"), {panel + "'target': no object at path"}},
        {WithPanelFields(R"({"button": "Canvas/Panel"})"), {panel + "'button': the object at \"Canvas/Panel\" has no SceneTestButton"}},
        {WithPanelFields(R"({"counts": [1, "two"]})"), {panel + "'counts': item 1: expected a number, got \"two\""}},
        {WithPanelFields(R"({"counts": [1, 2.5]})"), {panel + "'counts': item 1: cannot convert Double 2.5 to Int32"}},
        {WithPanelFields(R"({"counts": 3})"), {panel + "'counts': expected an array, got 3"}},
        {WithPanelFields(R"({"opens": "next Tuesday"})"), {panel + "'opens': expected a DateTime as text, got \"next Tuesday\""}},
        {WithPanelFields(R"({"opens": 20240305})"), {panel + "'opens': expected a DateTime as text, got 20240305"}},
        {WithPanelFields(R"({"lasts": "25:00:00"})"), {panel + "'lasts': expected a TimeSpan as text"}},
        {WithPanelFields(R"({"holidays": ["2024-02-30"]})"), {panel + "'holidays': item 0: expected a DateTime as text"}},
        {WithPanelFields(R"({"legs": ["Canvas/Panel"]})"),
         {panel + "'legs': item 0: expected an object of the record's fields, got \"Canvas/Panel\""}},
        {WithPanelFields(R"({"legs": [{"seconds": 1}, {"stop": "Canvas/Nope"}]})"),
         {panel + "'legs': item 1: no object at path \"Canvas/Nope\""}},
        {WithPanelFields(R"({"legs": [{"minutes": 2}]})"),
         {panel + "'legs': item 0: 'minutes' is no writable field of SceneTestLeg"}},
        {WithPanelFields(R"({"legs": [{"sights": ["Canvas/Nope"]}]})"),
         {panel + "'legs': item 0: 'sights': item 0: no object at path \"Canvas/Nope\""}},
        {WithPanelFields(R"({"home": "Canvas/Panel"})"), {panel + "'home': expected an object of the record's fields"}},
        {WithPanelFields(R"({"homeSeen": {"seconds": 2}})"), {panel + "'homeSeen': the field is read-only"}},
        {WithPanelFields(R"({"home": {"minutes": 2}})"), {panel + "'home': 'minutes' is no writable field of SceneTestLeg"}},
        {WithPanelFields(R"({"routes": [{"stops": ["Canvas/Nope"]}]})"),
         {panel + "'routes': item 0: 'stops': item 0: no object at path \"Canvas/Nope\""}},
        {WithPanelFields(R"({"anything": "Canvas/Panel#NoSuchWidget"})"),
         {panel + "'anything': 'NoSuchWidget' is not a component type"}},
        {WithPanelFields(R"({"anything": "Canvas/Panel#SceneTestButton"})"),
         {panel + "'anything': the object at \"Canvas/Panel\" has no SceneTestButton component"}},
        {WithPanelFields(R"({"button": "Canvas#SceneTestPanel"})"), {panel + "'button': a SceneTestPanel is no SceneTestButton"}},
        {R"({"objects": [{"name": "Canvas", "childen": []}]})", {"object 'Canvas': unknown key 'childen'"}},
        {R"({"objects": [{"name": "Canvas", "active": "yes"}]})", {"object 'Canvas': 'active' must be true or false"}},
        {R"({"objects": [{"components": []}]})", {"an object needs a \"name\""}},
        {R"({"objects": [{"name": "A", "components": [{"fields": {}}]}]})", {"object 'A': a component needs a \"type\""}},
        {R"({"objects": {"name": "A"}})", {"'objects' must be an array"}},
        {R"([])", {"a scene file is a JSON object"}},
        {R"({"objects": [)", {"malformed JSON", "line 1"}},
        {"\xff", {"malformed JSON"}},
        {Nested(engine::SceneFile::kMaxDepth + 1), {"objects are nested deeper than 100"}},
    };
    Scene& before = runtime.ActiveScene();
    const size_t scenes = runtime.SceneCount();
    for (const Case& c : cases) {
        assets.WriteFile("Scenes/Broken.json", c.file);
        testsupport::CapturingLogSink log;

        EXPECT_EQ(Loader().Load("Broken"), nullptr) << c.file;

        EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1u) << c.file;
        EXPECT_EQ(log.Count("Scene 'Broken' not loaded: " + (assets / "Scenes/Broken.json").string() + ": "), 1u) << c.file;
        for (const std::string& fragment : c.fragments) EXPECT_EQ(log.Count(fragment), 1u) << fragment;
        // A check meets the same mistake.
        try {
            Loader().Check("Broken");
            ADD_FAILURE() << "the check passed " << c.file;
        } catch (const engine::SceneMistake& mistake) {
            EXPECT_EQ(log.Count(std::string("Scene 'Broken' not loaded: ") + mistake.what()), 1u) << mistake.what();
        }
        EXPECT_EQ(runtime.SceneCount(), scenes) << c.file;
        EXPECT_EQ(runtime.FindScene("Broken"), nullptr);
        EXPECT_EQ(&runtime.ActiveScene(), &before);
        EXPECT_FALSE(before.IsUnloading());
        EXPECT_TRUE(runtime.FindAllInScenes(engine::Component::StaticType(), true).empty()) << c.file;
    }
    EXPECT_THAT(journal.lines, ElementsAre());
    EXPECT_TRUE(runtime.RunFrame(kFrame));
    EXPECT_EQ(runtime.SceneCount(), scenes);
}

TEST_F(SceneLoaderTest, ACheckBuildsTheSceneAndLeavesNothingOfItAlive) {
    assets.WriteFile("Scenes/First.json", kFullScene);
    Scene& before = runtime.ActiveScene();
    const size_t scenes = runtime.SceneCount();
    for (const char* name : {"First", "Second"}) {
        EXPECT_NO_THROW(Loader().Check(name)) << name;
        EXPECT_EQ(runtime.FindScene(name), nullptr);
    }
    EXPECT_EQ(runtime.SceneCount(), scenes);
    EXPECT_EQ(&runtime.ActiveScene(), &before);
    EXPECT_TRUE(runtime.FindAllInScenes(engine::Component::StaticType(), true).empty());
    EXPECT_TRUE(runtime.RunFrame(kFrame));
    EXPECT_THAT(journal.lines, ElementsAre()) << "no callback of the checked scene ran";

    // The mistake keeps its parts apart.
    assets.WriteFile("Scenes/Broken.json", WithPanelFields(R"({"alpha": "opaque"})"));
    try {
        Loader().Check("Broken");
        ADD_FAILURE() << "the check passed";
    } catch (const engine::SceneMistake& mistake) {
        EXPECT_EQ(mistake.File(), (assets / "Scenes/Broken.json").string());
        EXPECT_EQ(mistake.Place(), "object 'Canvas', component 'SceneTestPanel', field 'alpha'");
        EXPECT_EQ(mistake.Problem(), "expected a number, got \"opaque\"");
    }
    EXPECT_THAT(journal.lines, ElementsAre());
}

TEST_F(SceneLoaderTest, ScenesOutsideTheListOrWithoutAFileAreNotLoaded) {
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"Stray", "'Stray' is not in the scene list Scenes/scenes.json"},
        {"Unlisted-file", "its file Scenes/Unlisted-file.json is missing"},
    };
    for (const Case& c : cases) {
        testsupport::CapturingLogSink log;
        EXPECT_EQ(Loader().Load(c.name), nullptr);
        EXPECT_EQ(log.Count(c.message), 1u) << c.name;
        EXPECT_THROW(Loader().Check(c.name), engine::DecodeError) << c.name;
    }
    engine::Resources empty{engine::PosixFileSystem::Shared(), assets / "nothing"};
    Loader().SetResources(&empty);
    testsupport::CapturingLogSink log;
    EXPECT_EQ(Loader().Load("First"), nullptr);
    EXPECT_EQ(log.Count("the scene list Scenes/scenes.json is missing"), 1u);
}

}  // namespace

namespace scenetest {

class SceneTestWaiter : public engine::Component {
    ENGINE_OBJECT(SceneTestWaiter, engine::Component)
public:
    uint64_t resumedAt = 0;
    engine::Routine Await(std::shared_ptr<engine::SceneLoadOperation> loading) {
        co_await engine::Completion(loading);
        resumedAt = GetRuntime().GetTime().FrameCount();
    }
};
ENGINE_REGISTER(SceneTestWaiter)

}  // namespace scenetest

namespace {

TEST_F(SceneLoaderTest, ABackgroundLoadIsHeldAtNineTenthsUntilActivationIsAllowed) {
    ASSERT_NE(Loader().Load("First"), nullptr);
    SceneObject& waiterObject = runtime.CreateObject("Waiter");
    runtime.KeepAcrossLoads(waiterObject);
    auto& waiter = waiterObject.Attach<scenetest::SceneTestWaiter>();
    int announced = 0;
    Loader().SceneLoaded().Subscribe([&](Scene& scene, SceneLoadMode) {
        ++announced;
        EXPECT_EQ(scene.Name(), "Second");
    });

    const auto loading = Loader().LoadInBackground("Second");
    loading->SetAllowActivation(false);
    waiter.RunRoutine(waiter.Await(loading));
    EXPECT_EQ(loading->Progress(), 0.0f);
    EXPECT_FALSE(loading->IsDone());

    for (int frame = 1; frame <= 4; ++frame) {
        runtime.RunFrame(kFrame);
        EXPECT_EQ(loading->Progress(), 0.9f) << frame;
        EXPECT_FALSE(loading->IsDone());
        EXPECT_EQ(runtime.FindScene("Second"), nullptr);
        EXPECT_EQ(announced, 0);
        EXPECT_THAT(journal.lines, ElementsAre());
    }

    loading->SetAllowActivation(true);
    runtime.RunFrame(kFrame);
    EXPECT_TRUE(loading->IsDone());
    EXPECT_TRUE(loading->Succeeded());
    EXPECT_EQ(loading->Progress(), 1.0f);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(runtime.ActiveScene().Name(), "Second");
    EXPECT_EQ(runtime.FindScene("First"), nullptr);  // unloaded at the end of that frame
    EXPECT_EQ(waiter.resumedAt, 5u);
    EXPECT_THAT(journal.lines, ElementsAre("Host.OnCreated", "Host.OnEnabled", "Host.OnStarted", "Host.OnFrame",
                                           "Host.OnLateFrame"));
}

TEST_F(SceneLoaderTest, ABackgroundLoadThatFailsIsDoneWithTheReason) {
    assets.WriteFile("Scenes/Broken.json", WithPanelFields(R"({"layer": "top"})"));
    testsupport::CapturingLogSink log;
    const auto missing = Loader().LoadInBackground("Stray");
    const auto broken = Loader().LoadInBackground("Broken", SceneLoadMode::Additive);
    broken->SetAllowActivation(false);
    runtime.RunFrame(kFrame);

    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_THAT(missing->Error(), testing::HasSubstr("not in the scene list"));
    // Values are checked on the components themselves, so this one fails on activation.
    EXPECT_EQ(broken->Progress(), 0.9f);
    broken->SetAllowActivation(true);
    runtime.RunFrame(kFrame);
    EXPECT_TRUE(broken->IsDone());
    EXPECT_FALSE(broken->Succeeded());
    EXPECT_THAT(broken->Error(), testing::HasSubstr("field 'layer': expected a number"));
    EXPECT_EQ(runtime.FindScene("Broken"), nullptr);
    EXPECT_EQ(log.Count("Scene 'Broken' not loaded"), 1u);
    EXPECT_EQ(log.Count("Scene 'Stray' not loaded"), 1u);
}

}  // namespace
