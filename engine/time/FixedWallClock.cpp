#include "engine/time/FixedWallClock.h"

namespace engine {

FixedWallClock::FixedWallClock(DateTime now, TimeSpan offset) : utcTicks_(0), offsetTicks_(offset.Ticks()) {
    SetNow(now);
}

void FixedWallClock::SetNow(DateTime now) {
    const int64_t offset = now.Kind() == DateTimeKind::Utc ? 0 : offsetTicks_.load();
    utcTicks_ = DateTime(now.Ticks() - offset, DateTimeKind::Utc).Ticks();
}

void FixedWallClock::Advance(TimeSpan span) { utcTicks_ = UtcNow().Add(span).Ticks(); }

void FixedWallClock::SetOffset(TimeSpan offset) { offsetTicks_ = offset.Ticks(); }

DateTime FixedWallClock::UtcNow() const { return DateTime(utcTicks_.load(), DateTimeKind::Utc); }

TimeSpan FixedWallClock::OffsetAtUtc(DateTime) const { return TimeSpan(offsetTicks_.load()); }

TimeSpan FixedWallClock::OffsetAtLocal(DateTime) const { return TimeSpan(offsetTicks_.load()); }

}  // namespace engine
