#include "engine/driver/HeadlessDriver.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "engine/core/Error.h"
#include "engine/driver/QuitSignals.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/text/Format.h"
#include "engine/web/IWebClient.h"

namespace engine {

HeadlessDriver::HeadlessDriver(Runtime& runtime, Settings settings, IWebClient* web)
    : runtime_(runtime), settings_(settings), web_(web) {
    if (!(settings_.step > 0) || !std::isfinite(settings_.step)) {
        throw ArgumentError("the driver's step must be a positive number of seconds");
    }
    clock_ = [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
    sleep_ = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
}

void HeadlessDriver::SetWallClock(WallClock clock, Sleep sleep) {
    clock_ = std::move(clock);
    sleep_ = std::move(sleep);
}

bool HeadlessDriver::ShouldPace() {
    if (settings_.realtime) return true;
    IWebClient& web = web_ ? *web_ : IWebClient::Instance();
    return web.InFlight() > 0;
}

uint64_t HeadlessDriver::Run() {
    std::optional<QuitSignals> signals;
    if (settings_.quitOnSignals) signals.emplace();
    uint64_t frames = 0;
    while (!runtime_.HasQuit()) {
        if (signals && signals->Received()) {
            runtime_.RequestQuit();
            break;
        }
        if (settings_.frames != 0 && frames == settings_.frames) {
            runtime_.RequestQuit();
            break;
        }
        const double start = clock_();
        runtime_.RunFrame(settings_.step);
        ++frames;
        // Checked after the frame, so a request made in it already slows this frame down.
        if (ShouldPace()) {
            Pace(start);
        } else {
            schedule_.reset();
        }
    }
    return frames;
}

void HeadlessDriver::Pace(double frameStart) {
    if (!schedule_) schedule_ = Schedule{frameStart, 0};
    ++schedule_->frames;
    // Measured from the stretch's start, not as absolute times, so a step sleeps exactly a step.
    const double now = clock_();
    const double behind = (now - schedule_->start) - static_cast<double>(schedule_->frames) * settings_.step;
    if (behind < 0) {
        sleep_(-behind);
        return;
    }
    if (behind <= kCatchUpSteps * settings_.step) return;
    if (!toldFellBehind_) {
        toldFellBehind_ = true;
        Log::Warning(Format("The frame loop fell {0} ms behind the wall clock; it goes on from there rather than "
                            "run the missed frames back to back",
                            std::lround(behind * 1000)));
    }
    schedule_ = Schedule{now, 0};
}

}  // namespace engine
