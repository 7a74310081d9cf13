#pragma once
// Installs a FixedWallClock for its lifetime and restores the previous clock when it ends, so a
// test cannot leak its fake time. Nest them in stack order.
//
//     engine::ScopedWallClock clock(engine::DateTime(2024, 3, 5, 8, 0, 0), engine::TimeSpan(8, 0, 0));
//     clock.Advance(engine::TimeSpan::FromHours(1));   // DateTime::Now() is 09:00 local

#include <memory>

#include "engine/time/FixedWallClock.h"

namespace engine {

class ScopedWallClock {
public:
    // now: a Utc value is the instant, any other kind a local reading in the given offset.
    explicit ScopedWallClock(DateTime now = DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc),
                             TimeSpan offset = TimeSpan::Zero);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

    void SetNow(DateTime now) { clock_->SetNow(now); }
    void Advance(TimeSpan span) { clock_->Advance(span); }
    void SetOffset(TimeSpan offset) { clock_->SetOffset(offset); }

private:
    std::shared_ptr<FixedWallClock> clock_;
    std::shared_ptr<const IWallClock> previous_;
};

}  // namespace engine
