// The boot of the shipped game in a fresh data folder: the splash scene, the start-up chain of
// "Start" and the main scene, the save it leaves, and the save version check that keeps a newer
// save from being opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Application.h"
#include "data/common/CurrencyType.h"
#include "data/documents/Version.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "services/client/ClientService.h"
#include "services/save/EncryptionService.h"
#include "services/save/SaveHelper.h"
#include "services/startup/GlobalManager.h"
#include "services/startup/SplashViewModel.h"
#include "services/startup/TimeService.h"
#include "tests/app/GameDriver.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HubRecorder.h"

namespace {

using namespace Vantor::Quillan;

// The documents that make up a save. Each has a backup beside it with an underscore in front, so
// Player.json goes with _Player.json.
const std::vector<std::string> kSaveFiles = {"Player.json", "Inventory.json", "State.json", "Version.json",
                                              "Metadata.json"};

// Adds to the driver what the boot tests need beyond whole start-ups: the save as raw bytes, and a
// boot stopped halfway.
class BootTest : public playtest::GameDriver {
protected:
    // The save files and their backups by name, with their bytes.
    std::map<std::string, std::string> SaveFiles() const {
        // Keyed by file name, so comparing two of these maps shows a change in any document or
        // backup.
        std::map<std::string, std::string> files;
        for (const std::string& file : kSaveFiles) {
            for (const std::string& name : {file, "_" + file}) files[name] = data.ReadFile("quillan/" + name);
        }
        return files;
    }
    // Frames until the scene "Start" is loaded; the key material of the save it carries.
    std::shared_ptr<const SaveEncryption> UntilStart(engine::Runtime& runtime) {
        // At 1/60 second a frame the limit is 10 seconds of game time. It turns a boot that gets
        // stuck into a failed expectation instead of an endless loop.
        for (int frame = 0; frame < 600 && !runtime.FindScene("Start"); ++frame) Frame(runtime);
        EXPECT_NE(runtime.FindScene("Start"), nullptr);
        const EncryptionService* keys = EncryptionService::Instance();
        // The shared pointer keeps the key material alive after the run, and the service that
        // handed it out, have ended.
        return keys ? keys->Encryption() : nullptr;
    }
};

TEST_F(BootTest, AFreshFolderBootsThroughTheSplashAndTheStartIntoTheMainSceneAndKeepsTheSave) {
    // The task and scene messages counted below are not errors, and without verbose only errors
    // are logged.
    options.verbose = true;
    const testsupport::CapturingLogSink log;
    std::vector<std::string> scenes;
    Play([&](engine::Runtime& runtime) {
        for (int frame = 0; frame < 900 && !InMainScene(runtime); ++frame) {
            // The name is noted before each frame and only when it differs from the last one, so
            // the list holds the changes of scene and not one entry per frame.
            if (scenes.empty() || scenes.back() != runtime.ActiveScene().Name()) scenes.push_back(runtime.ActiveScene().Name());
            Frame(runtime);
        }
        ASSERT_TRUE(InMainScene(runtime));
        // The loop ends as soon as the main scene is active, before it could be noted, so it is
        // added here.
        scenes.push_back(runtime.ActiveScene().Name());
        // One more frame is given before Start is required to be gone.
        Frame(runtime);
        EXPECT_EQ(runtime.FindScene("Start"), nullptr);
        EXPECT_NE(SplashViewModel::Instance(), nullptr);
        const GlobalManager* holder = GlobalManager::Instance();
        ASSERT_NE(holder, nullptr);
        // The manager's object belongs to the persistent scene, which is why it outlasts the
        // change from Start to Main.
        EXPECT_EQ(&holder->Owner().GetScene(), &runtime.PersistentScene());
        EXPECT_NE(TimeService::Instance(), nullptr);
    });
    EXPECT_EQ(scenes, (std::vector<std::string>{"Boot", "Start", "Main"}));
    for (const char* task : {"VerifyGameDoc", "DataPreload", "Login", "Menu", "SceneLoading"}) {
        // Exactly one message per task: none was skipped and none started twice. The order is not
        // checked here.
        EXPECT_EQ(log.Count(std::string("Start next task ") + task), 1u) << task;
    }
    EXPECT_EQ(log.Count("Activate scene Main"), 1u);
    // Running without a weather service is a normal condition and must not count as an error.
    EXPECT_EQ(log.Count("No weather service is set"), 1u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
    for (const std::string& file : kSaveFiles) {
        EXPECT_TRUE(std::filesystem::exists(DataFolder() / file)) << file;
        EXPECT_TRUE(std::filesystem::exists(DataFolder() / ("_" + file))) << file;
    }
}

// The five timers live on the server manager's object, kept across the scene change.
TEST_F(BootTest, MidnightInTheMainSceneBringsTheDailyReset) {
    // Set before the run, so that the login still falls on the old day, two minutes before
    // midnight.
    clock.SetNow(engine::DateTime(2024, 3, 5, 23, 58, 0));
    Play([&](engine::Runtime& runtime) {
        testsupport::HubRecorder recorder(ClientService::Instance());
        StartUp(runtime);
        // Drops what the start-up itself sent, so the replies counted below come from the passing
        // of midnight.
        recorder.Clear();
        // Midnight is at most 120 seconds away and the boot has used up to 15 of them, so 150
        // steps of one second end at least 30 seconds into the new day.
        for (int second = 0; second < 150; ++second) Frame(runtime, 1);
        EXPECT_EQ(recorder.Matching("ReplyWelfare"), std::vector<std::string>{"ReplyWelfare(result=NeedRefresh, index=0)"});
        EXPECT_EQ(recorder.Matching("ReplyClaimDailyReward").size(), 1u);
    });
}

TEST_F(BootTest, ASecondBootLoadsTheSaveOfTheFirst) {
    Play([&](engine::Runtime& runtime) {
        StartUp(runtime);
        Server().UpdateCurrencyNum(CurrencyType::Gold, 25);
        Frame(runtime);
    });
    Play([&](engine::Runtime& runtime) {
        testsupport::HubRecorder recorder(ClientService::Instance());
        StartUp(runtime);
        // A new player starts with 800 gold and the first run added 25. A save that was not loaded
        // would show 800 again.
        EXPECT_EQ(recorder.player.Gold(), 825);
    });
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("UnreadableSave-")) << entry.path();
    }
}

TEST_F(BootTest, ASaveOfANewerVersionStopsTheBootBeforeTheLoginAndIsLeftAsItIs) {
    std::shared_ptr<const SaveEncryption> sealing;
    Play([&](engine::Runtime& runtime) {
        // Fetched at Start and held outside the run, because the file is rewritten between the two
        // runs.
        sealing = UntilStart(runtime);
        StartUp(runtime);
    });
    ASSERT_NE(sealing, nullptr);
    Version newer;
    newer.saveVersion = "1.0.2";
    // Sealed with the save's own key material, so the game can read the file and refuses it for
    // its version, not because it fails to open. Only the document is replaced; its backup keeps
    // the old version.
    ASSERT_TRUE(SaveHelper::Save(newer, DataFolder() / "Version.json", *sealing, engine::PosixFileSystem::Shared()));
    // Taken after the newer version was written, so the final comparison also requires that file
    // to be left alone.
    const auto before = SaveFiles();

    // Needed for the zero count of the Login task: without verbose that message would be missing
    // from the log in any case.
    options.verbose = true;
    const testsupport::CapturingLogSink log;
    bool quit = false;
    // Run is used in place of Play because Play would also demand an empty error stream.
    EXPECT_EQ(Run([&](engine::Runtime& runtime) {
                  UntilStart(runtime);
                  // Calls RunFrame directly, since Frame drops its result: false ends the loop,
                  // and the limit guards against a game that keeps running.
                  for (int frame = 0; frame < 600 && runtime.RunFrame(kFrame); ++frame) {
                  }
                  // Copied out because the runtime is only at hand inside the callback.
                  quit = runtime.HasQuit();
                  EXPECT_FALSE(InMainScene(runtime));
              }),
              Application::kDone);
    EXPECT_TRUE(quit);
    EXPECT_EQ(log.Count("Invalid save version 1.0.2"), 1u);
    EXPECT_EQ(log.Count("Start next task Login"), 0u);
    // The refused boot must leave every document and backup byte for byte as it was.
    EXPECT_EQ(SaveFiles(), before);
}

}  // namespace
