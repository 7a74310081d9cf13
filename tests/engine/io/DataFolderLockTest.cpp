#include "engine/io/DataFolderLock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/TempFolder.h"

namespace {

using engine::DataFolderLock;

TEST(DataFolderLock, OneHolderAtATimeUntilItLetsGo) {
    testsupport::TempFolder folder;
    auto first = DataFolderLock::Take(folder.Path());
    ASSERT_TRUE(first) << first.Message();
    EXPECT_EQ(first.Value().Folder(), folder.Path());

    const auto second = DataFolderLock::Take(folder.Path());
    ASSERT_FALSE(second);
    EXPECT_TRUE(second.Error().InUse());
    EXPECT_EQ(second.Error().step, engine::FileStep::Lock);
    EXPECT_NE(second.Message().find((folder / DataFolderLock::kFileName).string()), std::string::npos);

    {
        // A moved lock is still held; the moved-from one lets nothing go.
        const DataFolderLock moved = std::move(first).Value();
        EXPECT_FALSE(DataFolderLock::Take(folder.Path()));
    }
    const auto again = DataFolderLock::Take(folder.Path());
    ASSERT_TRUE(again) << again.Message();
    EXPECT_EQ(folder.ReadFile(DataFolderLock::kFileName), "");
}

TEST(DataFolderLock, AFolderThatIsNotThereIsAnErrorThatIsNotInUse) {
    testsupport::TempFolder folder;
    const auto lock = DataFolderLock::Take(folder / "missing");
    ASSERT_FALSE(lock);
    EXPECT_FALSE(lock.Error().InUse());
    EXPECT_TRUE(lock.Error().NotFound());
}

// The lock belongs to the open file, which the kernel closes when its process dies, however it dies.
TEST(DataFolderLock, AnotherProcessHoldsItUntilItIsKilled) {
    testsupport::TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        const auto lock = DataFolderLock::Take(folder.Path());
        const char held = lock ? '1' : '0';
        if (::write(ready[1], &held, 1) != 1 || !lock) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    const bool reported = ::read(ready[0], &held, 1) == 1;
    ::close(ready[0]);

    std::optional<bool> refusedWhileHeld;
    if (reported && held == '1') {
        const auto lock = DataFolderLock::Take(folder.Path());
        refusedWhileHeld = !lock && lock.Error().InUse();
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    ASSERT_EQ(held, '1') << "the child could not take the lock";
    EXPECT_TRUE(refusedWhileHeld.value_or(false));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const auto after = DataFolderLock::Take(folder.Path());
    EXPECT_TRUE(after) << after.Message();
}

}  // namespace
