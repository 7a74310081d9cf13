#include "engine/driver/QuitSignals.h"

#include <atomic>

#include "engine/core/Error.h"

namespace engine {
namespace {

std::atomic<bool> received{false};
std::atomic<bool> installed{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");

void OnQuitSignal(int) { received.store(true); }

}  // namespace

QuitSignals::QuitSignals() {
    if (installed.exchange(true)) throw InvalidOperationError("QuitSignals is installed already");
    received.store(false);
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    ::sigaction(SIGINT, &action, &previousInterrupt_);
    ::sigaction(SIGTERM, &action, &previousTerminate_);
}

QuitSignals::~QuitSignals() {
    ::sigaction(SIGINT, &previousInterrupt_, nullptr);
    ::sigaction(SIGTERM, &previousTerminate_, nullptr);
    installed.store(false);
}

bool QuitSignals::Received() const { return received.load(); }

}  // namespace engine
