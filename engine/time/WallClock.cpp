#include "engine/time/WallClock.h"

#include <mutex>

#include "engine/time/SystemWallClock.h"

namespace engine {
namespace {

struct ClockState {
    std::mutex mutex;
    std::shared_ptr<const IWallClock> clock = std::make_shared<SystemWallClock>();
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

std::shared_ptr<const IWallClock> WallClock::Current() {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.clock;
}

std::shared_ptr<const IWallClock> WallClock::Install(std::shared_ptr<const IWallClock> clock) {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    auto previous = std::move(state.clock);
    state.clock = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
    return previous;
}

}  // namespace engine
