#pragma once
// WindowDriver: runs a runtime's frame loop in a portrait window, for `quillan` without
// --headless. The game always sees the 1080 x 1920 reference screen; the window (540 x 960 by
// default, resizable) shows it letterboxed, drawn once a frame with the accelerated renderer when
// there is one, else the software renderer. The mouse, touches and keys reach the runtime through
// InputMapping; the focused input field gets SDL's text input while it has the focus.
//
// Frames are paced to the display (its vertical sync, or the frame step where there is none) and
// each takes the real seconds that passed; with a frame limit they run at the fixed step without
// pacing, as the headless driver's, so a run repeats exactly. Losing or regaining the window's
// focus reaches the components' focus callback, minimising and restoring it their pause callback;
// closing it, SIGINT, SIGTERM and SIGHUP are a quit request, so OnQuit always runs.
//
// Sound goes to the device through SDL_mixer (MixerAudioOutput, installed while the driver
// lives); without a device the game is silent and SoundProblem() says why, for the caller to warn. SDL chooses its video and audio
// drivers as it always does (SDL_VIDEODRIVER, SDL_AUDIODRIVER), so the dummy or offscreen video
// driver runs it without a display.
//
//   std::string error;
//   auto window = WindowDriver::Open(font, {.width = 540, .height = 960}, error);
//   if (!window) fail(error);          // no display: the reason says to try --headless
//   window->Run(runtime, toolkit);
//
// Game code never includes a driver. One at a time; main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/driver/InputMapping.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_WindowEvent;

namespace engine {

class DrawList;
class DrawListPainter;
class FontFace;
class MixerAudioOutput;
class Runtime;
class SpriteCache;
class Toolkit;

class WindowDriver {
public:
    struct Settings {
        int width = 540;
        int height = 960;
        uint64_t frames = 0;  // 0: until the runtime quits; else that many frames at the fixed step
        double step = 1.0 / 60;
        bool quitOnSignals = true;
        bool sound = true;
    };

    // nullptr, with the reason in error, when no window can be opened (no display) or the
    // settings are unusable.
    static std::unique_ptr<WindowDriver> Open(FontFace& font, const Settings& settings, std::string& error);
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    // Runs until the frame limit or a quit; returns the number of frames run.
    uint64_t Run(Runtime& runtime, Toolkit& toolkit);

    // The parts of a frame, for the benchmark: the runtime whose touches and keys the window's
    // events reach; the window's events handed out; the frame drawn and shown.
    void Attach(Runtime& runtime);
    void PumpEvents();
    void Present(const DrawList& frame);

    // Draws the frame and writes the window's picture, at the window's size in pixels, as a PNG;
    // false with the reason in error when it cannot.
    bool SavePicture(const DrawList& frame, const std::filesystem::path& file, std::string& error);

    // The sprites decoded for the window, for the pointer's hit tests of sprite pixels.
    SpriteCache& Sprites();
    int OutputWidth() const;
    int OutputHeight() const;
    bool Accelerated() const { return accelerated_; }
    bool HasSound() const { return sound_ != nullptr; }
    // Why there is no sound; empty with sound, or when none was asked for.
    const std::string& SoundProblem() const { return soundProblem_; }

private:
    WindowDriver() = default;
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void Resized();
    void FollowTextFocus(Toolkit& toolkit);
    void Pace(double frameStart);

    Settings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListPainter> painter_;
    std::unique_ptr<MixerAudioOutput> sound_;
    std::string soundProblem_;
    Runtime* runtime_ = nullptr;
    std::optional<InputMapping> mapping_;
    bool accelerated_ = false;
    bool vsync_ = false;
    bool textInput_ = false;
};

}  // namespace engine
