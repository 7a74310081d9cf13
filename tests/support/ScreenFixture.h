#pragma once
// ScreenFixture: a scene run headless with the interface toolkit, for tests of screens and
// widgets: load a scene (from its file by name, or from JSON text), step frames and the clocks,
// tap a widget by object path or at a point, drag, type into the focused field, press keys, read
// the frame's draw report, and write a screenshot under the build folder,
// screenshots/<suite>/<case>.png, to look at.
//
//   testsupport::ScreenFixture screen;
//   screen.LoadSceneText(R"({"objects": [...]})");
//   screen.Step();
//   screen.Tap("Canvas/Ok");
//   screen.Screenshot();
//
// A scene with a ScreenManagerEx runs its panels as the game does: states pushed and popped
// (PushState, PopState) open and close them, their CanvasSortingGroups give them their drawing
// order, and the back key (PressKey(Key::Back)) goes to the manager.
//
// Texts are laid out in the CJK font, as in the game, unless FixedWidth is asked for (every
// character one font size wide). Positions are canvas units: the 1080 x 1920 reference screen,
// y up from its lower left.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/input/KeyInput.h"
#include "engine/json/JsonValue.h"
#include "engine/loop/Runtime.h"
#include "engine/render/FontFace.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/FixedWidthMetrics.h"
#include "engine/ui/Toolkit.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace Vantor {
class ScreenManagerEx;
}

namespace testsupport {

class ScreenFixture {
public:
    enum class Metrics { Font, FixedWidth };
    static constexpr double kFrame = 1.0 / 60;

    explicit ScreenFixture(Metrics metrics = Metrics::Font);
    ~ScreenFixture();

    engine::Runtime& Runtime() { return runtime_; }
    engine::Toolkit& Toolkit() { return *toolkit_; }
    engine::SoftwareRenderer& Renderer() { return *renderer_; }

    // Builds and activates a scene from scene-file JSON (SceneFile.h); DecodeError as the loader.
    engine::Scene& LoadSceneText(std::string_view json, std::string name = "Screen");
    // Loads assets/Scenes/<name>.json through the runtime's scene loader.
    void LoadScene(std::string_view name);
    // The object at a path from a root of the loaded scenes ("Canvas/Panel/Ok"); fails the test
    // (ArgumentError) when there is none.
    engine::SceneObject& Find(std::string_view path) const;

    // Frames of realSeconds each (the game clock follows the time scale).
    void Step(int frames = 1, double realSeconds = kFrame);
    // Frames until the real clock has moved on by seconds.
    void StepSeconds(double seconds);

    // The scene's screen manager; ArgumentError when there is none. PushState and PopState run a
    // frame after the change, so the frame drawn shows it.
    Vantor::ScreenManagerEx& ScreenManager() const;
    void PushState(std::string_view state);
    void PopState();

    // Each runs the frames the gesture takes: a tap is a press frame and a release frame.
    void TapAt(engine::Vector2 point);
    // At the centre of the object's rectangle as last drawn.
    void Tap(std::string_view path);
    void Press(engine::Vector2 point);
    void MoveTo(engine::Vector2 point);
    void Release();
    // Types into the field that has the focus (a frame).
    void Type(std::string_view text);
    void PressKey(engine::Key key);

    // The last frame's draw report, parsed.
    engine::JsonValue DrawReport() const;
    // Renders the last frame and writes it as screenshots/<suite>/<case><suffix>.png in the build
    // folder; returns the file.
    std::filesystem::path Screenshot(std::string_view suffix = "");

private:
    std::unique_ptr<engine::FontFace> font_;
    engine::FixedWidthMetrics fixed_;
    engine::Runtime runtime_{1};
    std::unique_ptr<engine::Toolkit> toolkit_;
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
    engine::Vector2 pointer_;
};

}  // namespace testsupport
