/*
 * Opens an SDL window with its renderer, painter and optional sound, and runs a runtime's frames
 * in it. Each turn of Run hands out the waiting events, runs one frame, matches SDL's text input
 * to the focus, then paints and presents the toolkit's draw list. Attach must come before events
 * can reach a runtime; until then they are taken from the queue and dropped. Window units (mouse
 * positions) and output pixels (painting) can differ on dense displays, so the two sizes are kept
 * apart throughout.
 */
#include "engine/driver/WindowDriver.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <optional>

#include "engine/audio/IAudioOutput.h"
#include "engine/audio/MixerAudioOutput.h"
#include "engine/driver/QuitSignals.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/render/DrawListPainter.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Toolkit.h"

namespace engine {
namespace {

// A frame that took longer (a window dragged, a debugger) counts as this many seconds, so the
// game does not leap.
constexpr double kLongestFrame = 0.25;

// SDL falls back on these drivers, which show nothing, when it finds no display; they count as a
// window only when SDL_VIDEODRIVER names them.
bool ShowsNothingUnasked(const char* chosen) {
    if (!chosen || (SDL_strcasecmp(chosen, "offscreen") != 0 && SDL_strcasecmp(chosen, "dummy") != 0)) return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // SDL_VIDEODRIVER may list several drivers, so "x11,dummy" counts as asking for dummy.
    return !asked || !SDL_strcasestr(asked, chosen);
}

// Seconds from an arbitrary start; only differences between two calls mean anything.
double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

std::unique_ptr<WindowDriver> WindowDriver::Open(FontFace& font, const Settings& settings, std::string& error) {
    // Written as !(step > 0) so that a NaN step is refused too.
    if (settings.width < 1 || settings.height < 1 || !(settings.step > 0)) {
        error = "a window needs a size of at least 1 x 1 and a positive frame step";
        return nullptr;
    }
    // QuitSignals turns SIGINT and SIGTERM into a quit; SDL's own handlers would take them first.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("there is no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (ShowsNothingUnasked(SDL_GetCurrentVideoDriver())) {
        error = std::string("there is no display to open a window on (SDL found only its ") +
                SDL_GetCurrentVideoDriver() + " video driver, which shows nothing)";
        // No driver object exists yet to undo the init. From the next statement on, the destructor
        // does it, so the later failures just return.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<WindowDriver> driver(new WindowDriver());
    driver->settings_ = settings;
    driver->window_ = SDL_CreateWindow("Quillan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                       settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!driver->window_) {
        error = std::string("no window could be opened (") + SDL_GetError() + ")";
        return nullptr;
    }
    // A run of a fixed number of frames is not paced, so it waits for no vertical sync.
    const Uint32 vsync = settings.frames == 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
    driver->renderer_ = SDL_CreateRenderer(driver->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    driver->accelerated_ = driver->renderer_ != nullptr;
    // accelerated_ is settled before this fallback, so it stays false for the software renderer.
    if (!driver->renderer_) driver->renderer_ = SDL_CreateRenderer(driver->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!driver->renderer_) {
        error = std::string("the window has no renderer (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(driver->renderer_, &info);
    // Taken from what the renderer reports, not from what was asked; Run paces the frames itself
    // when this is false.
    driver->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(driver->renderer_, &width, &height);
    driver->painter_ = std::make_unique<DrawListPainter>(font, driver->renderer_, std::max(width, 1), std::max(height, 1));
    // Text input runs only while an input field has the focus.
    SDL_StopTextInput();
    if (settings.sound) {
        // A failed open does not fail the window: the reason stays in soundProblem_ and the game
        // runs silent.
        driver->sound_ = MixerAudioOutput::Open(driver->soundProblem_);
        if (driver->sound_) IAudioOutput::Install(driver->sound_.get());
    }
    Log::Message(std::string("The window draws with the ") + info.name + " renderer");
    return driver;
}

WindowDriver::~WindowDriver() {
    if (sound_) {
        // Uninstalled before it is destroyed, so the installed pointer never dangles; an output
        // someone else installed since is left alone.
        if (IAudioOutput::Installed() == sound_.get()) IAudioOutput::Install(nullptr);
        sound_.reset();
    }
    // The painter's textures belong to the renderer.
    painter_.reset();
    // Open can fail halfway and leave either of these null. The renderer goes before the window it
    // draws on.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SpriteCache& WindowDriver::Sprites() { return painter_->Sprites(); }
int WindowDriver::OutputWidth() const { return painter_->Width(); }
int WindowDriver::OutputHeight() const { return painter_->Height(); }

void WindowDriver::Attach(Runtime& runtime) {
    runtime_ = &runtime;
    // A fresh mapping starts with no finger down, whatever an earlier runtime's mapping held.
    mapping_.emplace(runtime.Touches(), runtime.Keys());
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    mapping_->SetWindowSize(std::max(width, 1), std::max(height, 1));
}

uint64_t WindowDriver::Run(Runtime& runtime, Toolkit& toolkit) {
    Attach(runtime);
    // The pointer borrows the painter's sprites for the length of the run; they are taken back at
    // the end because the driver may go before the toolkit.
    toolkit.Pointer().SetSpritePixels(&painter_->Sprites());
    std::optional<QuitSignals> signals;
    // Lives in this function, so the previous signal handlers return when Run does.
    if (settings_.quitOnSignals) signals.emplace();
    uint64_t frames = 0;
    double last = Now();
    while (!runtime.HasQuit()) {
        // Tested before a frame runs: with a limit of 3, the fourth pass requests the quit and Run
        // returns 3.
        if ((signals && signals->Received()) || (settings_.frames != 0 && frames == settings_.frames)) {
            runtime.RequestQuit();
            break;
        }
        PumpEvents();
        // Closing the window between frames quits at once.
        if (runtime.HasQuit()) break;
        const double start = Now();
        // With a frame limit the delta is the fixed step, whatever the clock says. Otherwise it is
        // the real time, held to the limit: a pause of 2 seconds counts as 0.25.
        const double delta = settings_.frames != 0 ? settings_.step : std::clamp(start - last, 0.0, kLongestFrame);
        last = start;
        // The first unlimited frame has no frame before it to measure from, so it takes the step
        // instead of a delta near zero.
        runtime.RunFrame(frames == 0 && settings_.frames == 0 ? settings_.step : delta);
        ++frames;
        // Comes after the frame, so a field focused in it has text input on before the next events
        // are read.
        FollowTextFocus(toolkit);
        Present(toolkit.Frame());
        // With neither vertical sync nor a frame limit, nothing else would hold the loop back.
        if (settings_.frames == 0 && !vsync_) Pace(start);
    }
    if (textInput_) SDL_StopTextInput();
    textInput_ = false;
    toolkit.Pointer().SetSpritePixels(nullptr);
    return frames;
}

void WindowDriver::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            if (runtime_) runtime_->RequestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        } else if (mapping_) {
            mapping_->Handle(event);
        }
    }
}

void WindowDriver::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Resized(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (runtime_) runtime_->SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (runtime_) runtime_->SetFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (runtime_) runtime_->SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            if (runtime_) runtime_->SetPaused(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            if (runtime_) runtime_->RequestQuit();
            break;
        default: break;
    }
}

// The painter gets the size in pixels, the mapping the size in window units. A size below 1 x 1 is
// ignored and the last usable one stays.
void WindowDriver::Resized() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (width >= 1 && height >= 1) painter_->SetOutputSize(width, height);
    SDL_GetWindowSize(window_, &width, &height);
    if (mapping_ && width >= 1 && height >= 1) mapping_->SetWindowSize(width, height);
}

void WindowDriver::FollowTextFocus(Toolkit& toolkit) {
    const bool wanted = toolkit.Pointer().Focused() != nullptr;
    // SDL is told only when the focus appears or goes, not every frame; moving from one field to
    // another changes nothing here.
    if (wanted == textInput_) return;
    textInput_ = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void WindowDriver::Present(const DrawList& frame) {
    painter_->Paint(frame);
    SDL_RenderPresent(renderer_);
}

void WindowDriver::Pace(double frameStart) {
    const double left = settings_.step - (Now() - frameStart);
    // The rest is cut to whole milliseconds: a step of 1/60 s with 5 ms used leaves 11.67, so it
    // waits 11. A negative rest must not reach the unsigned cast.
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
}

bool WindowDriver::SavePicture(const DrawList& frame, const std::filesystem::path& file, std::string& error) {
    // Painted anew and read before any present, since a presented back buffer's contents cannot be
    // relied on.
    painter_->Paint(frame);
    const int width = painter_->Width();
    const int height = painter_->Height();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Each step runs only if the one before worked, so a null surface is never touched. Surface
    // and read share one pixel format, so the bytes fit as they come.
    bool saved = surface && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                                 surface->pitch) == 0;
    saved = saved && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) error = "the screenshot " + file.string() + " cannot be written: " + SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
