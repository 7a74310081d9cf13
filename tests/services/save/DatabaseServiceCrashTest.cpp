// Crash safety of the save: a child process changes the three documents and hands them to the
// save service without pause; the parent kills it with SIGKILL at a random moment, loads the save
// folder as the next start would, and starts the next child on it. Every document carries a
// counter that only grows; the child reports each rename of a document file that completed, so
// after each kill the loaded counters must be at least the last reported ones ("losses" counts
// the kills after which one is older, or the save did not load cleanly).

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>

#include "data/documents/SectionMessage.h"
#include "services/save/DatabaseService.h"
#include "services/save/SaveHelper.h"
#include "tests/services/save/SaveTesting.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ForwardingFileSystem.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using namespace Vantor::Quillan;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 200;
// CI runs this under the sanitizers too; the kills normally take a few seconds.
constexpr auto kTimeLimit = 45s;
// A child runs at most this long after it has loaded the save before it is killed.
constexpr int kLongestRunMicroseconds = 50'000;
constexpr const char* kCounterSection = "CrashTestCounter";

enum DocumentKind { kPlayerDocument, kInventoryDocument, kStateDocument, kDocumentKinds };
constexpr std::array<const char*, kDocumentKinds> kDocumentFiles = {"Player.json", "Inventory.json", "State.json"};

// The child's exit codes when it stops on its own (it never should).
constexpr int kChildMadeANewSave = 3;
constexpr int kChildFailed = 4;

using Counters = std::array<int64_t, kDocumentKinds>;

int64_t CounterOf(const Player& player) { return player.Gold(); }
int64_t CounterOf(const State& state) { return state.TutorialState(); }
int64_t CounterOf(const Inventory& inventory) {
    const auto& sections = inventory.SectionItems();
    return sections.ContainsKey(kCounterSection) ? sections.Get(kCounterSection)->Index() : 0;
}

Counters CountersOf(DatabaseService& save) {
    return {CounterOf(*save.FindPlayer()), CounterOf(*save.FindInventory()), CounterOf(*save.FindState())};
}

// Writes the counter of a document file to the report pipe once its rename has completed.
class ReportingFileSystem final : public testsupport::ForwardingFileSystem {
public:
    ReportingFileSystem(int reportFd, const SaveEncryption& encryption) : reportFd_(reportFd), encryption_(encryption) {}

    engine::FileStatus Move(const std::filesystem::path& from, const std::filesystem::path& to) override {
        engine::FileStatus status = ForwardingFileSystem::Move(from, to);
        if (!status) return status;
        const std::string name = to.filename().string();
        for (int kind = 0; kind < kDocumentKinds; ++kind) {
            if (name == kDocumentFiles[kind]) Report(kind, Written(static_cast<DocumentKind>(kind), to));
        }
        return status;
    }

private:
    int64_t Written(DocumentKind kind, const std::filesystem::path& path) {
        switch (kind) {
            case kPlayerDocument: return CounterIn<Player>(path);
            case kInventoryDocument: return CounterIn<Inventory>(path);
            default: return CounterIn<State>(path);
        }
    }
    template <class T>
    int64_t CounterIn(const std::filesystem::path& path) {
        const auto document = SaveHelper::Load<T>(path, encryption_, *this);
        if (!document) ::_exit(kChildFailed);
        return CounterOf(*document);
    }
    void Report(int kind, int64_t counter) const {
        // One write of a few bytes into a pipe is atomic: the parent never sees half a line.
        char line[32];
        const int length = std::snprintf(line, sizeof line, "%d %lld\n", kind, static_cast<long long>(counter));
        if (::write(reportFd_, line, static_cast<size_t>(length)) != length) ::_exit(kChildFailed);
    }

    const int reportFd_;
    const SaveEncryption& encryption_;
};

DatabaseService::Settings SettingsFor(const std::filesystem::path& folder, engine::IFileSystem* files,
                                      std::shared_ptr<const SaveEncryption> encryption) {
    DatabaseService::Settings settings;
    settings.folder = folder;
    settings.files = files;
    settings.encryption = std::move(encryption);
    settings.data = &savetest::ShippedData();
    settings.retry = {1ms, 4ms};
    return settings;
}

// The child: loads the save and then changes and hands over the documents until it is killed.
[[noreturn]] void RunChild(const std::filesystem::path& folder, int reportFd) {
    try {
        const auto encryption = savetest::TestEncryption(true);
        ReportingFileSystem files(reportFd, *encryption);
        DatabaseService save(SettingsFor(folder, &files, encryption));
        if (save.Load()) ::_exit(kChildMadeANewSave);
        const Counters loaded = CountersOf(save);
        int64_t counter = *std::max_element(loaded.begin(), loaded.end());
        if (::write(reportFd, "ready\n", 6) != 6) ::_exit(kChildFailed);
        Player& player = *save.FindPlayer();
        Inventory& inventory = *save.FindInventory();
        State& state = *save.FindState();
        for (;;) {
            ++counter;
            player.SetGold(counter);
            auto section = std::make_shared<SectionMessage>();
            section->SetIndex(static_cast<int32_t>(counter));
            inventory.SectionItems().Set(kCounterSection, section);
            state.SetTutorialState(static_cast<int32_t>(counter));
            save.Update(player);
            save.Update(inventory);
            save.Update(state);
        }
    } catch (...) {
    }
    ::_exit(kChildFailed);
}

// The parent's side of the report pipe: the highest counter reported per document.
class Reports {
public:
    explicit Reports(int fd) : fd_(fd) {}

    // Reads what is there, waiting at most timeout for more; false at the end of the pipe.
    bool Read(std::chrono::microseconds timeout) {
        pollfd poll{fd_, POLLIN, 0};
        const int waitMs = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(timeout).count());
        if (::poll(&poll, 1, waitMs) <= 0) return true;
        char buffer[4096];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) return false;
        pending_.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
            Parse(pending_.substr(0, end));
        }
        return true;
    }
    bool Ready() const { return ready_; }
    const Counters& Completed() const { return completed_; }
    long Writes() const { return writes_; }

private:
    void Parse(const std::string& line) {
        if (line == "ready") {
            ready_ = true;
            return;
        }
        std::istringstream in(line);
        int kind = -1;
        long long counter = 0;
        in >> kind >> counter;
        if (kind < 0 || kind >= kDocumentKinds) return;
        completed_[kind] = std::max<int64_t>(completed_[kind], counter);
        ++writes_;
    }

    const int fd_;
    std::string pending_;
    bool ready_ = false;
    Counters completed_{};
    long writes_ = 0;
};

std::string Describe(const Counters& counters) {
    return "player " + std::to_string(counters[0]) + ", inventory " + std::to_string(counters[1]) + ", state " +
           std::to_string(counters[2]);
}

TEST(DatabaseServiceCrashTest, SigkillAtRandomMomentsNeverLosesACompletedWrite) {
    testsupport::TempFolder folder;
    const auto encryption = savetest::TestEncryption(true);
    {
        DatabaseService first(SettingsFor(folder.Path(), nullptr, encryption));
        ASSERT_TRUE(first.Load());
        first.Shutdown();
    }
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> runFor(0, kLongestRunMicroseconds);

    int kills = 0;
    int loads = 0;
    int losses = 0;
    Counters completed{};
    long writes = 0;
    const auto started = Clock::now();
    // On a loaded machine a child can be killed before it completes a write; go on killing until
    // enough writes completed to show something, within the time limit.
    while ((kills < kKills || writes < kKills / 2) && Clock::now() - started < kTimeLimit) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            RunChild(folder.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        Reports reports(pipeFds[0]);
        bool open = true;
        const auto loadBy = Clock::now() + 10s;
        while (open && !reports.Ready() && Clock::now() < loadBy) open = reports.Read(100ms);
        if (open) {
            // Keep draining while the child runs, so that it never blocks on a full pipe.
            const auto killAt = Clock::now() + std::chrono::microseconds(runFor(random));
            while (open && Clock::now() < killAt) {
                open = reports.Read(std::chrono::duration_cast<std::chrono::microseconds>(killAt - Clock::now()));
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        while (reports.Read(1s)) {
        }
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped by itself, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1)
            << " (3: it made a new save; 4: it failed)";
        ++kills;
        for (int kind = 0; kind < kDocumentKinds; ++kind) completed[kind] = std::max(completed[kind], reports.Completed()[kind]);
        writes += reports.Writes();

        testsupport::CapturingLogSink log;
        DatabaseService next(SettingsFor(folder.Path(), nullptr, encryption));
        const bool madeNew = next.Load();
        const Counters loaded = CountersOf(next);
        next.Shutdown();
        const bool clean = !madeNew && log.Count(engine::LogSeverity::Error) == 0;
        if (clean) ++loads;
        bool lost = !clean;
        for (int kind = 0; kind < kDocumentKinds; ++kind) lost = lost || loaded[kind] < completed[kind];
        if (lost) {
            ++losses;
            ADD_FAILURE() << "after kill " << kills << " the save holds " << Describe(loaded)
                          << "; the last completed writes were " << Describe(completed)
                          << (clean ? "" : "; it did not load cleanly");
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::printf("SIGKILL crash test: kills %d, loads %d, losses %d (%ld completed document writes, %.1f s, seed %u)\n",
                kills, loads, losses, writes, seconds, seed);
    EXPECT_EQ(losses, 0);
    EXPECT_GE(kills, kKills) << "the kills did not fit in the time limit";
    EXPECT_GE(writes, kKills / 2) << "too few writes completed between the kills to show anything";
}

}  // namespace
