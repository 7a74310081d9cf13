#pragma once
// Time: the clock of the frame loop. It moves only when the loop begins a frame with the real
// seconds that passed (Runtime::RunFrame), so drivers choose the pace and tests advance it
// deterministically. Game time is real time scaled by Scale(); at scale 0 the game stands still
// while real time goes on.

#include <cstdint>

namespace engine {

class Time {
public:
    // Frames begun so far: 0 before the first frame, 1 during it.
    uint64_t FrameCount() const { return frameCount_; }
    // Game seconds of this frame (real seconds times the scale).
    double Delta() const { return delta_; }
    // Real seconds of this frame.
    double UnscaledDelta() const { return unscaledDelta_; }
    // Seconds since start, game and real.
    double GameSeconds() const { return gameSeconds_; }
    double RealSeconds() const { return realSeconds_; }

    double Scale() const { return scale_; }
    // ArgumentError for a negative or non-finite scale.
    void SetScale(double scale);

    // Frames per second the driver aims for; 0 or less means as fast as it can.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // Begins a frame that took realDelta seconds (ArgumentError when negative or not finite).
    void BeginFrame(double realDelta);

private:
    uint64_t frameCount_ = 0;
    double delta_ = 0;
    double unscaledDelta_ = 0;
    double gameSeconds_ = 0;
    double realSeconds_ = 0;
    double scale_ = 1;
    int targetFrameRate_ = 60;
};

}  // namespace engine
