#include "engine/time/SystemWallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

int64_t UnixSeconds(int64_t ticks) {
    const int64_t fromEpoch = ticks - DateTime::UnixEpochTicks;
    // Floor, so that instants before 1970 fall into the right second.
    return fromEpoch / TimeSpan::TicksPerSecond - (fromEpoch % TimeSpan::TicksPerSecond < 0 ? 1 : 0);
}

TimeSpan OffsetAtUnixSeconds(int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return TimeSpan::Zero;
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

}  // namespace

SystemWallClock::SystemWallClock() { tzset(); }

DateTime SystemWallClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

TimeSpan SystemWallClock::OffsetAtUtc(DateTime utc) const { return OffsetAtUnixSeconds(UnixSeconds(utc.Ticks())); }

TimeSpan SystemWallClock::OffsetAtLocal(DateTime local) const {
    // Guess the instant with the offset at the reading taken as universal, then correct once
    // with the offset at that guess; this settles on either side of a daylight-saving change.
    const int64_t reading = UnixSeconds(local.Ticks());
    const TimeSpan guess = OffsetAtUnixSeconds(reading);
    return OffsetAtUnixSeconds(reading - guess.Ticks() / TimeSpan::TicksPerSecond);
}

}  // namespace engine
