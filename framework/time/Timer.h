#pragma once
// Timer: a stopwatch value for per-frame code. Tick() adds the current runtime's frame delta, in
// game seconds, or in real seconds when the timer ignores the time scale (so it keeps counting
// while the game is paused at scale 0); the checks compare the elapsed seconds with the duration.
// Copied by value; main thread only.

namespace Vantor {

class Timer {
public:
    Timer() = default;
    Timer(float duration, bool ignoreTimeScale) : duration_(duration), ignoreTimeScale_(ignoreTimeScale) {}

    // Adds this frame's delta of Runtime::Current(); nothing between runtimes.
    void Tick();
    void Tick(float seconds) { elapsed_ += seconds; }
    void IncreaseTimer(float seconds) { Tick(seconds); }
    void Reset() { elapsed_ = 0; }

    float Elapsed() const { return elapsed_; }
    float Duration() const { return duration_; }
    void SetDuration(float duration) { duration_ = duration; }
    bool IgnoreTimeScale() const { return ignoreTimeScale_; }
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

    // Negative once the timer has run past its end.
    float RemainTime() const { return duration_ - elapsed_; }
    // Elapsed over duration, clamped to 0 .. 1. A zero duration counts as ended: 1 (0 when
    // elapsed went below zero), where the plain quotient would be NaN.
    float NormalizedTime() const;
    bool IsEnd() const { return elapsed_ >= duration_; }
    bool Exceed(float time) const { return elapsed_ >= time; }
    // Strictly greater, so NormalizedExceed(1) never holds.
    bool NormalizedExceed(float time) const { return NormalizedTime() > time; }

    bool operator==(const Timer&) const = default;

private:
    float elapsed_ = 0;
    float duration_ = 0;
    bool ignoreTimeScale_ = false;
};

}  // namespace Vantor
