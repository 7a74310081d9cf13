#include "app/HeadlessOutputs.h"

#include <ostream>

#include "engine/core/Error.h"
#include "engine/driver/InputScript.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/render/FontFace.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/DrawReport.h"
#include "engine/ui/Toolkit.h"
#include "framework/screens/ScreenManagerEx.h"

namespace Vantor::Quillan {

HeadlessOutputs::HeadlessOutputs(const AppOptions& options) : options_(options) {}

HeadlessOutputs::HeadlessOutputs(const AppOptions& options, engine::FontFace& font, PictureWriter writer)
    : options_(options), font_(&font), writer_(std::move(writer)) {}

HeadlessOutputs::~HeadlessOutputs() {
    if (script_) script_->Stop();
}

bool HeadlessOutputs::Start(engine::Runtime& runtime, std::ostream& err) {
    if (!font_) {
        std::string error;
        ownFont_ = engine::FontFace::Open(options_.font ? *options_.font : engine::FontFace::kDefaultPath, error);
        if (!ownFont_) {
            err << "quillan: " << error << " (or name a font with --font FILE)\n";
            return false;
        }
        font_ = ownFont_.get();
    }
    toolkit_ = std::make_unique<engine::Toolkit>(runtime, *font_);
    // The phone's back key goes to the screens.
    toolkit_->Pointer().BackPressed.Subscribe([] {
        if (Vantor::ScreenManagerEx* manager = Vantor::ScreenManagerEx::Instance()) manager->OnExecutePhysicExit();
    });
    if (options_.inputScript) {
        auto text = engine::PosixFileSystem::Shared().ReadFile(*options_.inputScript);
        if (!text) {
            err << "quillan: the input script " << options_.inputScript->string() << " cannot be read: " << text.Message()
                << "\n";
            return false;
        }
        try {
            script_ = std::make_unique<engine::InputScript>(
                engine::InputScript::Parse(text.Value(), options_.inputScript->string()));
        } catch (const engine::DecodeError& problem) {
            err << "quillan: " << problem.what() << "\n";
            return false;
        }
        script_->Play(runtime);
    }
    if (WantsCapture()) {
        if (!writer_) {
            renderer_ = std::make_unique<engine::SoftwareRenderer>(*font_);
            toolkit_->Pointer().SetSpritePixels(&renderer_->Sprites());
        }
        if (options_.screenshotFrame != 0) {
            toolkit_->FrameDrawn.Subscribe([this] {
                const uint64_t frame = toolkit_->GetRuntime().GetTime().FrameCount();
                if (frame == options_.screenshotFrame) Capture(frame);
            });
        }
    }
    return true;
}

void HeadlessOutputs::Capture(uint64_t frame) {
    captured_ = true;
    if (options_.screenshot) {
        std::string error;
        if (writer_) {
            if (!writer_(toolkit_->Frame(), *options_.screenshot, error)) failure_ = error;
        } else {
            renderer_->Render(toolkit_->Frame());
            if (!renderer_->SavePng(*options_.screenshot, error)) failure_ = error;
        }
    }
    if (options_.drawReport) {
        const std::string report = engine::DrawReport::Write(toolkit_->Frame(), toolkit_->Texts(), frame);
        const auto written = engine::PosixFileSystem::Shared().WriteAtomically(*options_.drawReport, report);
        if (!written) failure_ = "the draw report " + options_.drawReport->string() + " cannot be written: " + written.Message();
    }
}

bool HeadlessOutputs::Finish(std::ostream& err) {
    if (WantsCapture() && !captured_) {
        const uint64_t last = toolkit_->GetRuntime().GetTime().FrameCount();
        if (options_.screenshotFrame != 0) {
            failure_ = "the run ended at frame " + std::to_string(last) + ", before frame " +
                       std::to_string(options_.screenshotFrame) + " of --screenshot-frame";
        } else if (last == 0) {
            failure_ = "the run ended before its first frame, so there is nothing to show";
        } else {
            Capture(last);
        }
    }
    if (!failure_) return true;
    err << "quillan: " << *failure_ << "\n";
    return false;
}

}  // namespace Vantor::Quillan
