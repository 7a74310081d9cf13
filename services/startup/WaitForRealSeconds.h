#pragma once
// WaitForRealSeconds: a routine step that waits for real seconds, whatever the time scale (0
// included) and the frame rate. The end is fixed when the wait is made, on the current runtime's
// real time since start-up, and kept in double precision so that waits made late in a long run
// end on time.
//
//     co_await Vantor::Quillan::WaitForRealSeconds(6);
//
// Without a runtime the wait is over at once.

namespace engine {
class Time;
}

namespace Vantor::Quillan {

class WaitForRealSeconds {
public:
    explicit WaitForRealSeconds(double seconds);

    // Real seconds since start-up at which the wait ends.
    double End() const { return end_; }
    // Asked by the routine each frame.
    bool StillWaiting() const;

private:
    const engine::Time* time_;
    double end_;
};

}  // namespace Vantor::Quillan
