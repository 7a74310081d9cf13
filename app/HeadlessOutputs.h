#pragma once
// HeadlessOutputs: the interface of a quillan run and what it leaves behind: the font the texts
// are laid out in, the toolkit over the run's runtime, the input script replayed, and the
// screenshot (540 x 960 PNG) and draw report (JSON) of the frame asked for, or of the last frame.
// The back key goes to the scene's screen manager. Works with any driver, and needs no display.
// A window gives its own font and takes the screenshot itself, of its own picture.
//
//   HeadlessOutputs outputs(options);
//   if (!outputs.Start(runtime, err)) return failed;   // a missing font, an unreadable script
//   driver(runtime);
//   if (!outputs.Finish(err)) return failed;           // a file that cannot be written

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class DrawList;
class FontFace;
class InputScript;
class Runtime;
class SoftwareRenderer;
class Toolkit;
}  // namespace engine

namespace Vantor::Quillan {

class HeadlessOutputs {
public:
    // Writes a frame's picture to a file; false, with the reason in error, when it cannot.
    using PictureWriter =
        std::function<bool(const engine::DrawList& frame, const std::filesystem::path& file, std::string& error)>;

    explicit HeadlessOutputs(const AppOptions& options);
    // With a font already open (it outlives the outputs), and screenshots taken by writer.
    HeadlessOutputs(const AppOptions& options, engine::FontFace& font, PictureWriter writer);
    ~HeadlessOutputs();

    bool Start(engine::Runtime& runtime, std::ostream& err);
    bool Finish(std::ostream& err);

private:
    void Capture(uint64_t frame);
    bool WantsCapture() const { return options_.screenshot || options_.drawReport; }

    const AppOptions& options_;
    std::unique_ptr<engine::FontFace> ownFont_;
    engine::FontFace* font_ = nullptr;
    PictureWriter writer_;
    std::unique_ptr<engine::Toolkit> toolkit_;
    std::unique_ptr<engine::InputScript> script_;
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
    bool captured_ = false;
    std::optional<std::string> failure_;
};

}  // namespace Vantor::Quillan
