#pragma once
// The wall clock: what time it is and how the local time zone is offset from universal time.
// Everything that asks for the current date reads it through DateTime::Now / UtcNow / Today, which
// ask the installed clock. The system clock is installed by default; tests and the headless driver
// install a FixedWallClock (ScopedWallClock does it for one scope). Safe to use from any thread.

#include <memory>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

class IWallClock {
public:
    virtual ~IWallClock() = default;
    // The current instant, kind Utc.
    virtual DateTime UtcNow() const = 0;
    // Local time minus universal time at a universal instant.
    virtual TimeSpan OffsetAtUtc(DateTime utc) const = 0;
    // The same for a local clock reading; a reading skipped or repeated by a daylight-saving
    // change takes the offset of one side.
    virtual TimeSpan OffsetAtLocal(DateTime local) const = 0;
};

class WallClock {
public:
    static std::shared_ptr<const IWallClock> Current();
    // Replaces the clock; nullptr restores the system clock. Returns the previous one.
    static std::shared_ptr<const IWallClock> Install(std::shared_ptr<const IWallClock> clock);
};

}  // namespace engine
