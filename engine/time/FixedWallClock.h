#pragma once
// A wall clock that stands still until told otherwise, in a zone with one fixed offset (no
// daylight saving). For tests and deterministic runs.

#include <atomic>

#include "engine/time/WallClock.h"

namespace engine {

class FixedWallClock final : public IWallClock {
public:
    // now: a Utc value is taken as the instant, any other kind as a local reading.
    explicit FixedWallClock(DateTime now = DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc),
                            TimeSpan offset = TimeSpan::Zero);

    void SetNow(DateTime now);
    void Advance(TimeSpan span);
    // Keeps the instant, so Now() moves by the change of offset.
    void SetOffset(TimeSpan offset);

    DateTime UtcNow() const override;
    TimeSpan OffsetAtUtc(DateTime utc) const override;
    TimeSpan OffsetAtLocal(DateTime local) const override;

private:
    std::atomic<int64_t> utcTicks_;
    std::atomic<int64_t> offsetTicks_;
};

}  // namespace engine
