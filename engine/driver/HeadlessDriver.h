#pragma once
// HeadlessDriver: runs a runtime's frame loop without a window, for `quillan --headless` and for
// tests that play the game.
//
// Every frame advances the game and the real clock by the same fixed step (1/60 s by default)
// without sleeping, so runs are deterministic and as fast as the machine. While a web request is
// in flight the driver paces frames to the wall clock, so real-time waits on the outside world (a
// time-out on a request) stay real; with realtime set it paces every frame. Pacing keeps a fixed
// schedule: frame n of a paced stretch is due n steps after the stretch began, so a sleep that
// wakes late is taken out of the next one instead of adding up. Frames that fall behind are made
// up back to back, but no more than kCatchUpSteps of them: further behind, the schedule starts again
// from that moment (a warning, once per driver). It runs a given number of frames, or until the
// runtime quits. Either way the run ends with a quit, so OnQuit always runs; SIGINT, SIGTERM and
// SIGHUP become a quit request (QuitSignals.h).
//
// Game code never includes a driver. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class IWebClient;
class Runtime;

class HeadlessDriver {
public:
    struct Settings {
        double step = 1.0 / 60;  // seconds per frame; ArgumentError unless positive and finite
        bool realtime = false;   // pace every frame
        uint64_t frames = 0;     // how many frames to run; 0: until the runtime quits
        bool quitOnSignals = true;
    };
    // How many steps a paced run may be behind its schedule and still make them up.
    static constexpr int kCatchUpSteps = 4;

    // Seconds from a steady clock, and a sleep for a number of seconds.
    using WallClock = std::function<double()>;
    using Sleep = std::function<void(double)>;

    // The web client whose requests in flight slow the pace: IWebClient::Instance() when null.
    HeadlessDriver(Runtime& runtime, Settings settings, IWebClient* web = nullptr);

    // For tests: a clock and a sleep of their own instead of the system's.
    void SetWallClock(WallClock clock, Sleep sleep);

    // Runs until the frame limit or a quit; returns the number of frames run.
    uint64_t Run();

private:
    // A paced stretch: when it began, and how many of its frames have run.
    struct Schedule {
        double start = 0;
        uint64_t frames = 0;
    };

    bool ShouldPace();
    // After a paced frame that began at frameStart: sleeps until the next one is due.
    void Pace(double frameStart);

    Runtime& runtime_;
    Settings settings_;
    IWebClient* web_;
    WallClock clock_;
    Sleep sleep_;
    std::optional<Schedule> schedule_;
    bool toldFellBehind_ = false;
};

}  // namespace engine
