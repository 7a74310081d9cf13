/*
 * Drives a scene without a window: input goes into the runtime's touch and key queues, a frame is
 * run so that the scene reacts, and the toolkit's resulting frame can be read as JSON or rendered
 * to a PNG. Gestures, typing and state changes each end in Step, so a test sees their effect as
 * soon as the call returns. Lookups that fail throw instead of returning null.
 */
#include "tests/support/ScreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Error.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/DrawReport.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/screens/ScreenManagerEx.h"

namespace testsupport {
namespace {

// Press, MoveTo and Release share this one finger, so together they form a single drag.
constexpr int32_t kFinger = 0;

// Matches the first path segment against this object, then tries the rest on each child in turn.
// Because a failed branch returns null and the loop goes on, "Canvas/Panel/Ok" is found even if
// only the second of two children named Panel has an Ok.
engine::SceneObject* FindIn(engine::SceneObject& object, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    if (object.Name() != name) return nullptr;
    if (slash == std::string_view::npos) return &object;
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (engine::SceneObject* found = FindIn(object.ChildAt(i), path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace

ScreenFixture::ScreenFixture(Metrics metrics) {
    std::string error;
    // Opened for FixedWidth too, because the renderer draws with this font whichever metrics lay
    // out the text.
    font_ = engine::FontFace::Open(engine::FontFace::kDefaultPath, error);
    if (!font_) throw engine::Error(error);
    engine::IFontMetrics& layoutMetrics = metrics == Metrics::Font ? static_cast<engine::IFontMetrics&>(*font_) : fixed_;
    toolkit_ = std::make_unique<engine::Toolkit>(runtime_, layoutMetrics);
    renderer_ = std::make_unique<engine::SoftwareRenderer>(*font_);
    toolkit_->Pointer().SetSpritePixels(&renderer_->Sprites());
    // The manager is looked up at each press, since scenes are loaded after this constructor;
    // without one, the back key does nothing here.
    toolkit_->Pointer().BackPressed.Subscribe([] {
        if (Vantor::ScreenManagerEx* manager = Vantor::ScreenManagerEx::Instance()) manager->OnExecutePhysicExit();
    });
}

ScreenFixture::~ScreenFixture() = default;

engine::Scene& ScreenFixture::LoadSceneText(std::string_view json, std::string name) {
    // The name is used here before Build takes it by move.
    const engine::SceneFile file = engine::SceneFile::Parse(json, name + ".json");
    engine::SceneBuilder builder(runtime_, file);
    engine::Scene& scene = builder.Build(std::move(name));
    builder.Activate();
    return scene;
}

void ScreenFixture::LoadScene(std::string_view name) {
    if (!runtime_.GetSceneLoader().Load(name)) throw engine::ArgumentError("the scene " + std::string(name) + " did not load");
}

// Scenes and their roots are searched in order, and the first match wins when several objects
// share a path.
engine::SceneObject& ScreenFixture::Find(std::string_view path) const {
    for (size_t s = 0; s < runtime_.SceneCount(); ++s) {
        const engine::Scene& scene = runtime_.SceneAt(s);
        for (size_t r = 0; r < scene.RootCount(); ++r) {
            if (engine::SceneObject* found = FindIn(scene.RootAt(r), path)) return *found;
        }
    }
    throw engine::ArgumentError("no object at " + std::string(path));
}

Vantor::ScreenManagerEx& ScreenFixture::ScreenManager() const {
    Vantor::ScreenManagerEx* manager = Vantor::ScreenManagerEx::Instance();
    if (!manager) throw engine::ArgumentError("the scene has no screen manager");
    return *manager;
}

void ScreenFixture::PushState(std::string_view state) {
    ScreenManager().PushState(state);
    Step();
}

void ScreenFixture::PopState() {
    ScreenManager().PopState();
    Step();
}

void ScreenFixture::Step(int frames, double realSeconds) {
    for (int i = 0; i < frames; ++i) runtime_.RunFrame(realSeconds);
}

void ScreenFixture::StepSeconds(double seconds) {
    // Rounds up to whole frames, so 0.51 seconds, or 30.6 frames, runs 31. The small subtraction
    // keeps a rounding error from adding a frame when the quotient lands just above a whole
    // number, as half a second could just above 30.
    const int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-9));
    Step(frames);
}

void ScreenFixture::TapAt(engine::Vector2 point) {
    Press(point);
    Release();
}

void ScreenFixture::Tap(std::string_view path) {
    auto* rect = Find(path).Find<engine::WidgetRect>();
    if (!rect) throw engine::ArgumentError(std::string(path) + " has no WidgetRect to tap");
    // Only the position is passed on, so the touch is not tied to the object that was looked up.
    TapAt(rect->ScreenRectangle().Centre());
}

void ScreenFixture::Press(engine::Vector2 point) {
    pointer_ = point;
    runtime_.Touches().Press(kFinger, point);
    Step();
}

void ScreenFixture::MoveTo(engine::Vector2 point) {
    pointer_ = point;
    runtime_.Touches().Move(kFinger, point);
    Step();
}

void ScreenFixture::Release() {
    runtime_.Touches().Release(kFinger);
    Step();
}

void ScreenFixture::Type(std::string_view text) {
    runtime_.Keys().Type(text);
    Step();
}

void ScreenFixture::PressKey(engine::Key key) {
    runtime_.Keys().Press(key);
    Step();
}

engine::JsonValue ScreenFixture::DrawReport() const {
    return engine::JsonValue::Parse(
        engine::DrawReport::Write(toolkit_->Frame(), toolkit_->Texts(), runtime_.GetTime().FrameCount()));
}

std::filesystem::path ScreenFixture::Screenshot(std::string_view suffix) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // No test info exists outside a running test, so the picture then goes to NoSuite/NoTest.
    std::string suite = test ? test->test_suite_name() : "NoSuite";
    std::string name = test ? test->name() : "NoTest";
    // Parameterised names carry '/'.
    for (std::string* part : {&suite, &name}) {
        // Only the suite's folder is created below, so a slash left in a name such as "Draws/0"
        // would point into a folder that does not exist; it becomes "Draws_0".
        for (char& c : *part) c = c == '/' ? '_' : c;
    }
    const std::filesystem::path folder = std::filesystem::path(QUILLAN_BUILD_DIR) / "screenshots" / suite;
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + std::string(suffix) + ".png");
    // Draws the frame the toolkit already holds without stepping, so taking a picture does not
    // move the scene on.
    renderer_->Render(toolkit_->Frame());
    std::string error;
    if (!renderer_->SavePng(file, error)) throw engine::Error(error);
    return file;
}

}  // namespace testsupport
