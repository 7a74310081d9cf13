#include "engine/time/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/time/ScopedWallClock.h"
#include "engine/time/SystemWallClock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

TEST(WallClock, ScopedClocksNestAndRestoreTheSystemClock) {
    {
        engine::ScopedWallClock outer(DateTime(2024, 3, 5, 8, 0, 0, DateTimeKind::Utc));
        {
            engine::ScopedWallClock inner(DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc));
            EXPECT_EQ(DateTime::UtcNow().Year(), 2030);
        }
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 5, 8, 0, 0));
    }
    EXPECT_NE(dynamic_cast<const engine::SystemWallClock*>(engine::WallClock::Current().get()), nullptr);
    EXPECT_NE(dynamic_cast<const engine::SystemWallClock*>(engine::WallClock::Install(nullptr).get()), nullptr);
}

TEST(WallClock, FixedClockTakesNowAsInstantOrLocalReading) {
    engine::FixedWallClock clock(DateTime(2024, 3, 5, 8, 0, 0), TimeSpan(8, 0, 0));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 5, 0, 0, 0));
    clock.SetNow(DateTime(2024, 3, 5, 8, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 5, 8, 0, 0));
    clock.Advance(TimeSpan(0, 90, 0));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 5, 9, 30, 0));
    clock.SetOffset(TimeSpan(-5, 0, 0));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 5, 9, 30, 0));
    EXPECT_EQ(clock.OffsetAtLocal(DateTime()), TimeSpan(-5, 0, 0));
}

// Runs with TZ set to a zone with daylight saving (a POSIX rule, so no zone files are needed).
class SystemZone : public testing::Test {
protected:
    void SetUp() override {
        const char* previous = std::getenv("TZ");
        hadTz_ = previous != nullptr;
        if (hadTz_) previousTz_ = previous;
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
    }
    void TearDown() override {
        if (hadTz_) setenv("TZ", previousTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool hadTz_ = false;
    std::string previousTz_;
};

TEST_F(SystemZone, OffsetsFollowDaylightSaving) {
    const engine::SystemWallClock clock;
    struct Case {
        DateTime local;
        TimeSpan offset;
    };
    const Case cases[] = {
        {DateTime(2024, 1, 15, 12, 0, 0), TimeSpan(-5, 0, 0)},
        {DateTime(2024, 7, 1, 12, 0, 0), TimeSpan(-4, 0, 0)},
        {DateTime(2024, 3, 10, 1, 59, 0), TimeSpan(-5, 0, 0)},  // the minute before clocks go forward
        {DateTime(2024, 3, 10, 3, 0, 0), TimeSpan(-4, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clock.OffsetAtLocal(c.local), c.offset) << c.local.ToIsoString();
        const DateTime utc = DateTime::SpecifyKind(c.local - c.offset, DateTimeKind::Utc);
        EXPECT_EQ(clock.OffsetAtUtc(utc), c.offset) << c.local.ToIsoString();
    }
    const auto systemNow = std::chrono::system_clock::now();
    const DateTime now = clock.UtcNow();
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    const auto unixSeconds = std::chrono::duration_cast<std::chrono::seconds>(systemNow.time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>((now.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond),
                static_cast<double>(unixSeconds), 2.0);
}

}  // namespace
