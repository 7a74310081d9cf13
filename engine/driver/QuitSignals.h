#pragma once
// QuitSignals: while one lives, SIGINT (Ctrl-C), SIGTERM and SIGHUP (the terminal closed) do not
// end the process but set a flag that the driver turns into a quit request, so components hear
// OnQuit and data is saved. A second SIGINT, or a second SIGTERM, gets the default action and ends
// the process at once, without saving, so a stuck shutdown can still be interrupted; a second
// SIGHUP changes nothing. The previous handlers come back when it goes. One at a time per process.

#include <array>
#include <csignal>

namespace engine {

class QuitSignals {
public:
    static constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether a quit signal came since construction.
    bool Received() const;

private:
    std::array<struct sigaction, kSignals.size()> previous_ {};
};

}  // namespace engine
