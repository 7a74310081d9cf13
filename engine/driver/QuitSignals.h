#pragma once
// QuitSignals: while one lives, SIGINT and SIGTERM do not end the process but set a flag that the
// driver turns into a quit request, so components hear OnQuit and data is saved. A second signal
// of the same kind gets the default action again, so a stuck shutdown can still be interrupted.
// The previous handlers come back when it goes. One at a time per process.

#include <csignal>

namespace engine {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether a quit signal came since construction.
    bool Received() const;

private:
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

}  // namespace engine
