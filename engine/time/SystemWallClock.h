#pragma once
// The machine's clock and time zone (TZ or /etc/localtime); daylight saving is the system's.

#include "engine/time/WallClock.h"

namespace engine {

class SystemWallClock final : public IWallClock {
public:
    SystemWallClock();
    DateTime UtcNow() const override;
    TimeSpan OffsetAtUtc(DateTime utc) const override;
    TimeSpan OffsetAtLocal(DateTime local) const override;
};

}  // namespace engine
