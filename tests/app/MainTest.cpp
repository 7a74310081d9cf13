// The quillan executable as a process: what two games on one data folder, or a killed game, do to
// the folder.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/device/DeviceIdentifier.h"
#include "engine/io/DataFolderLock.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

struct Exit {
    int status = -1;  // the exit code; -1 when it did not exit by itself
    std::string err;
};

// One quillan process, its stderr kept in a file of the test's folder.
class Game {
public:
    Game(const testsupport::TempFolder& scratch, const std::filesystem::path& data, std::vector<std::string> options)
        : scratch_(scratch), errName_("err-" + std::to_string(++count_)) {
        const std::filesystem::path errFile = scratch / errName_;
        std::vector<std::string> arguments = {QUILLAN_EXECUTABLE, "--headless", "--data-dir", data.string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Game() {
        if (pid_ > 0) Kill();
    }

    bool Started() const { return pid_ > 0; }
    std::string Err() const { return scratch_.ReadFile(errName_); }

    Exit Wait() {
        int status = 0;
        Exit exit;
        if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) exit.status = WEXITSTATUS(status);
        pid_ = -1;
        exit.err = Err();
        return exit;
    }
    // Kills it with SIGKILL; true when that is what ended it.
    bool Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        const bool killed = ::waitpid(pid_, &status, 0) == pid_ && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        pid_ = -1;
        return killed;
    }

private:
    static inline int count_ = 0;
    const testsupport::TempFolder& scratch_;
    const std::string errName_;
    pid_t pid_ = -1;
};

// Every file of the folder and its bytes. A running game renames its temporaries away at any
// moment, so a file gone between the listing and the read is not in the folder.
std::map<std::string, std::string> FilesIn(const testsupport::TempFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        try {
            files[name] = folder.ReadFile(name);
        } catch (const std::runtime_error&) {
            if (std::filesystem::exists(entry.path())) throw;
        }
    }
    return files;
}

// A save file, its backup, or what a killed write of one leaves ("_Player.json.tmp.812.3").
bool IsSaveFile(std::string_view name) {
    if (name.starts_with('_')) name.remove_prefix(1);
    for (const std::string_view document : {"Player", "Inventory", "State", "Version", "Metadata"}) {
        if (!name.starts_with(document) || !name.substr(document.size()).starts_with(".json")) continue;
        const std::string_view rest = name.substr(document.size() + std::string_view(".json").size());
        if (rest.empty()) return true;
        return rest.starts_with(".tmp.") && rest.find_first_not_of("0123456789.", 5) == std::string_view::npos;
    }
    return false;
}

// The files but those of the save, which a running game writes whenever it will.
std::map<std::string, std::string> WithoutTheSave(std::map<std::string, std::string> files) {
    std::erase_if(files, [](const auto& file) { return IsSaveFile(file.first); });
    return files;
}

// A data folder that has been played in: a device identifier and a preference.
struct PlayedFolder {
    PlayedFolder() {
        data.WriteFile(engine::DeviceIdentifier::kFileName, identifier + "\n");
        data.WriteFile(engine::PreferenceStore::kFileName, R"({"Kept": 7})");
    }
    // Whether every file is whole: the identifier as it was, the preference there, nothing else
    // but the save (which has its own checks).
    testing::AssertionResult Intact() const {
        const auto files = FilesIn(data);
        const std::map<std::string, bool> expected = {
            {engine::DataFolderLock::kFileName, true}, {engine::DeviceIdentifier::kFileName, true},
            {engine::PreferenceStore::kFileName, true}};
        for (const auto& [name, bytes] : files) {
            if (!expected.contains(name) && !IsSaveFile(name)) {
                return testing::AssertionFailure() << "unexpected file " << name;
            }
        }
        if (!files.contains(engine::PreferenceStore::kFileName)) return testing::AssertionFailure() << "no preferences";
        if (files.at(engine::DeviceIdentifier::kFileName) != identifier + "\n") {
            return testing::AssertionFailure() << "the device identifier changed";
        }
        const auto preferences = nlohmann::json::parse(files.at(engine::PreferenceStore::kFileName), nullptr, false);
        if (!preferences.is_object() || preferences.value("Kept", 0) != 7) {
            return testing::AssertionFailure() << "damaged preferences: "
                                               << files.at(engine::PreferenceStore::kFileName);
        }
        return testing::AssertionSuccess();
    }
    std::string InUseLine() const {
        return "quillan: another running game uses the data folder " + data.Path().string() +
               " (quit it, or choose another folder with --data-dir DIR)\n";
    }

    testsupport::TempFolder data;
    testsupport::TempFolder scratch;
    const std::string identifier = engine::DeviceIdentifier::Generate();
};

TEST(Main, TwoGamesStartedTogetherOnOneFolderNeverDamageIt) {
    PlayedFolder folder;
    int refused = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Game first(folder.scratch, folder.data.Path(), {"--frames", "1"});
        Game second(folder.scratch, folder.data.Path(), {"--frames", "1"});
        ASSERT_TRUE(first.Started() && second.Started());
        int played = 0;
        for (const Exit& exit : {first.Wait(), second.Wait()}) {
            if (exit.status == 0) {
                ++played;
                EXPECT_EQ(exit.err.find("[Error]"), std::string::npos) << exit.err;
            } else {
                ++refused;
                EXPECT_EQ(exit.status, 1);
                EXPECT_EQ(exit.err, folder.InUseLine());
            }
        }
        EXPECT_GE(played, 1);
        ASSERT_TRUE(folder.Intact());
    }
    RecordProperty("refused", refused);
}

TEST(Main, AGameRefusedTheFolderChangesNothingAndAKilledOneLeavesItOpen) {
    PlayedFolder folder;
    Game running(folder.scratch, folder.data.Path(), {"--verbose"});
    ASSERT_TRUE(running.Started());
    // It has the folder once it says which one it uses; a slow machine may take a while to get there.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (running.Err().find("Data folder " + folder.data.Path().string()) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_NE(running.Err().find("Data folder "), std::string::npos) << running.Err();
    const auto before = FilesIn(folder.data);

    Game second(folder.scratch, folder.data.Path(), {"--frames", "1"});
    const Exit refused = second.Wait();
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, folder.InUseLine());
    EXPECT_EQ(WithoutTheSave(FilesIn(folder.data)), WithoutTheSave(before));

    ASSERT_TRUE(running.Kill());
    EXPECT_TRUE(folder.Intact());
    Game next(folder.scratch, folder.data.Path(), {"--frames", "1"});
    const Exit played = next.Wait();
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_TRUE(folder.Intact());
}

// A fresh folder gets the five files of a new save once the game has started; the next run loads
// them as they are, with nothing to say.
TEST(Main, AFreshFolderGetsASaveThatTheNextRunLoads) {
    testsupport::TempFolder data;
    testsupport::TempFolder scratch;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Game game(scratch, data.Path(), {"--frames", "600"});
        const Exit exit = game.Wait();
        EXPECT_EQ(exit.status, 0);
        EXPECT_EQ(exit.err, "");
        for (const char* name : {"Player.json", "Inventory.json", "State.json", "Version.json", "Metadata.json"}) {
            EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("UnreadableSave-")) << entry.path();
    }
}

}  // namespace
