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
    for (size_t i = 0; i < kSignals.size(); ++i) {
        // Once handled, SIGINT and SIGTERM fall back to their default action for the second one.
        // SIGHUP stays handled: a closing terminal sends it twice (the shell passes its own on, and
        // the kernel signals the foreground group when the shell ends), which is no call for haste.
        action.sa_flags = kSignals[i] == SIGHUP ? 0 : SA_RESETHAND;
        ::sigaction(kSignals[i], &action, &previous_[i]);
    }
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &previous_[i], nullptr);
    installed.store(false);
}

bool QuitSignals::Received() const { return received.load(); }

}  // namespace engine
