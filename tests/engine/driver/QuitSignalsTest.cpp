#include "engine/driver/QuitSignals.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using engine::QuitSignals;

const char* Name(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
    }
    return "another signal";
}

TEST(QuitSignals, EachQuitSignalOnlyAsksForAQuitAndTheHandlersComeBackAfter) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(Name(signal));
        struct sigaction before {};
        ::sigaction(signal, nullptr, &before);
        {
            const QuitSignals signals;
            EXPECT_FALSE(signals.Received());
            std::raise(signal);
            EXPECT_TRUE(signals.Received());
        }
        struct sigaction after {};
        ::sigaction(signal, nullptr, &after);
        EXPECT_EQ(after.sa_handler, before.sa_handler);
    }
}

// In a child process, which the signal may end: whether the second signal ended it, and by which.
TEST(QuitSignals, ASecondCtrlCOrSigtermQuitsAtOnceButASecondHangUpDoesNot) {
    struct Case {
        int first;
        int second;
        int endedBy;  // 0: the process goes on
    };
    const Case cases[] = {
        {SIGINT, SIGINT, SIGINT},
        {SIGTERM, SIGTERM, SIGTERM},
        {SIGHUP, SIGHUP, 0},
        {SIGHUP, SIGINT, 0},
        {SIGINT, SIGTERM, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.first)) + " then " + Name(c.second));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const QuitSignals signals;
            std::raise(c.first);
            std::raise(c.second);
            ::_exit(signals.Received() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (c.endedBy == 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.endedBy) << status;
        }
    }
}

}  // namespace
