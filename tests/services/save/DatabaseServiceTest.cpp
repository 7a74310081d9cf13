/*
 * Runs the save service against a real temporary folder and checks both what ends up on disk and
 * what is logged. Most tests follow one path: build a save, spoil it or make a file step fail,
 * load it with a new service, then compare documents, write counters and raw bytes. Documents are
 * changed in memory, handed over with Update and written by a worker, so a test waits for the
 * worker to be idle, shuts the service down or lets it go out of scope before it reads the files.
 * Reads made for checking use the real file system, which keeps injected faults out of the checks.
 */
#include "services/save/DatabaseService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/documents/BookMessage.h"
#include "data/documents/NoteMessage.h"
#include "data/documents/SectionMessage.h"
#include "data/documents/TravelMessage.h"
#include "engine/crypto/Crypto.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/resources/Resources.h"
#include "framework/loading/DataManager.h"
#include "framework/utility/HashUtility.h"
#include "framework/log/EngineLogger.h"
#include "services/save/Metadata.h"
#include "services/save/SaveHelper.h"
#include "tests/data/documents/DocumentTesting.h"
#include "tests/services/save/SaveTesting.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using namespace Vantor::Quillan;
using engine::FileStep;
using Vantor::EngineLogger;
using Vantor::LogLevel;
using documenttest::Line;

// Waits this short let a test sit through several failed attempts. Tests in which no second
// attempt may come before Shutdown put one hour here instead.
constexpr WorkerThread::Backoff kQuickRetry{1ms, 4ms};
// Metadata.json is kept out of this list because the backup test expects document values to come
// back, and that file gives only the write counters. Its loss has a test of its own.
const std::vector<std::string> kDocumentFiles = {"Version.json", "Player.json", "Inventory.json", "State.json"};
const std::vector<std::string> kSaveFiles = {"Version.json", "Player.json", "Inventory.json", "State.json",
                                             "Metadata.json"};

// "Player.json" becomes "_Player.json" in the same folder. One test turns this round by cutting a
// leading underscore, so no save file may have a name that starts with one.
std::string Backup(const std::string& name) { return "_" + name; }

// Every file of a folder (not below it) by name, with its bytes.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    // Comparing two of these maps fails on an added, a missing or a changed file alike, which is
    // how the tests show that a folder was left alone. Subfolders are skipped, so a folder of
    // moved files does not disturb the comparison.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().filename().string()] = savetest::FileBytes(entry.path());
    }
    return files;
}

// Run with the save files in the clear and encrypted: the service must behave the same.
class DatabaseServiceTest : public testing::TestWithParam<bool> {
protected:
    // The level is set through a static call and outlives the fixture, so the destructor sets it
    // again. It goes to Error, not to whatever level was in force before.
    DatabaseServiceTest() { EngineLogger::SetLogLevel(LogLevel::Info); }
    ~DatabaseServiceTest() override { EngineLogger::SetLogLevel(LogLevel::Error); }

    // Each call builds a fresh value, so a test can change one field, such as a null encryption or
    // a longer retry, before moving it into a service. The folder and the encryption are the
    // fixture's, so services made one after another in a test work on the same files.
    DatabaseService::Settings Settings(engine::IFileSystem* files = nullptr) {
        DatabaseService::Settings settings;
        settings.folder = folder.Path();
        settings.files = files;
        settings.encryption = encryption;
        settings.data = &savetest::ShippedData();
        settings.retry = kQuickRetry;
        return settings;
    }
    std::unique_ptr<DatabaseService> Service(engine::IFileSystem* files = nullptr) {
        return std::make_unique<DatabaseService>(Settings(files));
    }
    // Loads and waits until the writes that Load asked for are done.
    std::unique_ptr<DatabaseService> Loaded(bool expectNewSave, engine::IFileSystem* files = nullptr) {
        auto save = Service(files);
        // Load returns true when the session starts on new documents and false when it reads a
        // stored save. A mismatch is recorded but does not stop the test, since ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_EQ(save->Load(), expectNewSave);
        // Without this wait a test could read the files or counters while the first writes are
        // still under way.
        save->Worker().WaitUntilIdle();
        return save;
    }

    // A save whose backups hold the previous values: gold 111 and tutorial state 1 in the backups,
    // 222 and 2 in the files.
    void MakeSave() {
        // The folder must hold no save yet, as a new one is expected here. The service is
        // destroyed when this method returns, so callers may spoil the files with no writer at
        // work on them.
        const auto save = Loaded(true);
        for (const int step : {1, 2}) {
            save->FindPlayer()->SetGold(111 * step);
            save->FindState()->SetTutorialState(step);
            // The first round stores one section and the second adds another, so the backup of
            // Inventory.json has one entry and the file has two.
            save->FindInventory()->SectionItems().Set("Section_" + std::to_string(step), std::make_shared<SectionMessage>());
            save->Update(*save->FindPlayer());
            save->Update(*save->FindState());
            save->Update(*save->FindInventory());
            // The wait belongs inside the loop. Updates that arrive before a write starts are
            // merged, so without it both rounds could become one write and the backup would hold
            // the template's gold of 800 instead of 111.
            save->Worker().WaitUntilIdle();
        }
    }

    template <class T>
    std::unique_ptr<T> Stored(const std::string& name) {
        // Goes straight to the shared real file system, whatever file system the service under
        // test was given.
        return SaveHelper::Load<T>(folder / name, *encryption, engine::PosixFileSystem::Shared());
    }
    // The JSON text a file holds.
    std::string StoredText(const std::string& name) {
        const std::string file = savetest::FileBytes(folder / name);
        const auto bytes = engine::Crypto::Bytes(file);
        // The last MacSize bytes are a tail behind the encoded text and are cut off before
        // decoding. The file must be at least that long, or the unsigned subtraction wraps round.
        // Nothing is verified here; this only recovers the text for comparison.
        return encryption->DecodeString(bytes.first(bytes.size() - SaveHelper::MacSize));
    }
    std::vector<int32_t> Counters() {
        const auto metadata = Stored<Metadata>("Metadata.json");
        // An empty list differs from any expected four numbers, so an unreadable metadata file
        // fails the comparison instead of crashing the test.
        if (!metadata) return {};
        // The order is player, inventory, state, version, and the expected lists in the tests rely
        // on it. {2, 1, 1, 1} after a new save means that only the player was written once more.
        return {metadata->playerDocVersion, metadata->inventoryDocVersion, metadata->stateDocVersion,
                metadata->versionDocVersion};
    }
    // The folders save files were moved into.
    std::vector<std::filesystem::path> AsideFolders() const {
        std::vector<std::filesystem::path> folders;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            // Only direct children of the data folder with the service's own prefix count, so a
            // test can tell whether a save was moved and how often.
            if (entry.is_directory() && entry.path().filename().string().starts_with(DatabaseService::AsideFolderPrefix)) {
                folders.push_back(entry.path());
            }
        }
        return folders;
    }
    void Remove(const std::string& name) { std::filesystem::remove(folder / name); }

    testsupport::TempFolder folder;
    // One object serves all services of a test, so a later service can read what an earlier one
    // wrote. The test parameter chooses between clear and encrypted files.
    const std::shared_ptr<const SaveEncryption> encryption = savetest::TestEncryption(GetParam());
    testsupport::CapturingLogSink log;
};

TEST_P(DatabaseServiceTest, AnEmptyFolderGetsANewSaveOfFiveFilesWithEveryCounterAt1) {
    // The debug level and enableDebug are both set before Load, because the timing line counted
    // further down belongs to the writes that Load asks for.
    EngineLogger::SetLogLevel(LogLevel::Debug);
    auto save = Service();
    save->enableDebug = true;
    EXPECT_TRUE(save->Load());
    save->Worker().WaitUntilIdle();
    for (const std::string& name : kSaveFiles) {
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
        // The first write already leaves a backup beside each file, so a new save can survive a
        // damaged file before any second write.
        EXPECT_TRUE(std::filesystem::exists(folder / Backup(name))) << name;
    }
    EXPECT_EQ(Counters(), (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(Stored<Version>("Version.json")->saveVersion, "1.0.1");
    EXPECT_EQ(SaveHelper::ToJson(*Stored<Player>("Player.json")), SaveHelper::ToJson(*savetest::ShippedTemplate()->player));
    EXPECT_EQ(SaveHelper::ToJson(*Stored<State>("State.json")), SaveHelper::ToJson(*savetest::ShippedTemplate()->state));
    EXPECT_TRUE(AsideFolders().empty());
    EXPECT_EQ(log.Count("Create new save files."), 1u);
    EXPECT_GE(log.Count("SaveDocuments cost: "), 1u);

    // The next start loads it.
    save->Shutdown();
    const auto again = Loaded(false);
    EXPECT_EQ(again->FindPlayer()->Gold(), 800);
    EXPECT_EQ(again->FindInventory()->ClothItems().Count(), 4u);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

// The data loader hands every caller its one cached template: a save that used it live would
// make the next new save start from a changed one.
TEST_P(DatabaseServiceTest, TheTemplateLoadsThroughTheDataLoaderAndIsCopiedNeverUsedLive) {
    const auto save = Loaded(true);
    const auto shipped = savetest::ShippedTemplate();
    EXPECT_TRUE(savetest::ShippedData().IsCached(DatabaseService::NewUserDataPath));
    EXPECT_EQ(save->FindPlayer()->Gold(), 800);
    EXPECT_EQ(save->FindInventory()->ClothItems().Count(), 4u);
    EXPECT_NE(save->FindPlayer().get(), shipped->player.get());
    // One plain field and one entry in a nested dictionary are changed. A shallow copy would keep
    // the template's gold at 800 and still share the NpcAction record, so only the second check
    // would catch it.
    save->FindPlayer()->SetGold(1);
    save->FindPlayer()->NpcAction().PartCloths().Set("Cloth", "Style_Cloth_09");
    EXPECT_EQ(shipped->player->Gold(), 800);
    EXPECT_EQ(shipped->player->NpcAction().PartCloths().Get("Cloth"), "Style_Cloth_01");

    // A second new save starts from the template as shipped.
    testsupport::TempFolder other;
    // The folder object is declared before the service that uses it, so it is destroyed after the
    // service has ended.
    auto settings = Settings();
    settings.folder = other.Path();
    DatabaseService second(std::move(settings));
    EXPECT_TRUE(second.Load());
    EXPECT_EQ(second.FindPlayer()->Gold(), 800);
    EXPECT_EQ(second.FindPlayer()->NpcAction().PartCloths().Get("Cloth"), "Style_Cloth_01");
}

// Without the template there is nothing sound to save: the session runs on empty documents and
// writes nothing, so the next start, with the template back, makes a proper new save.
TEST_P(DatabaseServiceTest, WithoutTheTemplateANewSaveIsNotWritten) {
    testsupport::TempFolder noAssets;
    // Resources looks in an empty folder, so the template cannot be found. The data manager is
    // local to this test, which leaves the shared one and its cache out of it.
    engine::Resources resources(engine::PosixFileSystem::Shared(), noAssets.Path());
    Vantor::DataManager data(Vantor::DataManager::FileFormat::Json, &resources);
    auto settings = Settings();
    settings.data = &data;
    {
        DatabaseService save(std::move(settings));
        // Load still reports a new save, and the gold of 0 instead of 800 shows that the documents
        // are empty ones. Both ways of asking for a write are then tried, and the block ends the
        // service before the folder is checked.
        EXPECT_TRUE(save.Load());
        EXPECT_EQ(save.FindPlayer()->Gold(), 0);
        save.Update(*save.FindPlayer());
        save.UpdateAll();
    }
    EXPECT_TRUE(FilesIn(folder.Path()).empty());
    EXPECT_EQ(log.Count("The new-player template Local/NewUserData could not be loaded"), 1u);
}

TEST_P(DatabaseServiceTest, ADamagedOrMissingFileIsReadFromItsBackup) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because these lambdas capture nothing and get the
        // path as an argument.
        void (*spoil)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"damaged", [](const std::filesystem::path& file) { savetest::DamageFile(file); }},
        {"missing", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
    };
    for (const Case& c : cases) {
        for (const std::string& name : kDocumentFiles) {
            SCOPED_TRACE(std::string(c.name) + " " + name);
            // Each of the eight combinations needs an empty folder, since MakeSave expects to
            // create a new save.
            std::filesystem::remove_all(folder.Path());
            std::filesystem::create_directories(folder.Path());
            MakeSave();
            c.spoil(folder / name);
            // Drops what MakeSave logged, so the exact counts below belong to the one load that
            // follows.
            log.Clear();
            const auto save = Loaded(false);
            EXPECT_TRUE(AsideFolders().empty());
            // Only the spoiled document falls back by one value. With State.json spoiled, the
            // tutorial state is 1 while gold stays 222 and both sections remain. With Version.json
            // spoiled, all three documents keep their latest values.
            EXPECT_EQ(save->FindPlayer()->Gold(), name == "Player.json" ? 111 : 222);
            EXPECT_EQ(save->FindState()->TutorialState(), name == "State.json" ? 1 : 2);
            EXPECT_EQ(save->FindInventory()->SectionItems().Count(), name == "Inventory.json" ? 1u : 2u);
            if (std::string(c.name) == "damaged") {
                EXPECT_EQ(log.Count("File " + (folder / name).string() + " verification failed"), 1u);
            }
            const std::string used = "File " + (folder / name).string() + " could not be loaded; its backup " +
                                     (folder / Backup(name)).string() + " was loaded instead";
            EXPECT_EQ(log.Count(used), 1u);
            // One warning in the whole load shows that the other files were not read from their
            // backups too.
            EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u);
        }
    }
}

TEST_P(DatabaseServiceTest, AMissingMetadataFileRestartsTheCountersAndKeepsTheSave) {
    MakeSave();
    Remove("Metadata.json");
    Remove(Backup("Metadata.json"));
    const auto save = Loaded(false);
    EXPECT_EQ(save->FindPlayer()->Gold(), 222);
    EXPECT_EQ(log.Count("the write counters start again from 0"), 1u);
    save->Update(*save->FindPlayer());
    save->Worker().WaitUntilIdle();
    // MakeSave had brought the player's counter to 3. It restarts at 0 and the single update makes
    // it 1, while the documents that were not updated are stored with 0.
    EXPECT_EQ(Counters(), (std::vector<int32_t>{1, 0, 0, 0}));
}

// Nothing is ever written over a save that did not load: its files go, whole, into a dated
// folder first, and the log says where.
TEST_P(DatabaseServiceTest, AnUnreadableSaveIsMovedAsideBeforeANewOneIsMade) {
    struct Case {
        const char* name;
        // These actions capture the fixture and a name, which a function pointer could not hold.
        std::function<void()> spoil;
        // Null means that the case expects no particular message besides the one about the move.
        const char* logged;
    };
    const auto damageBoth = [this](const std::string& name) {
        // The name is captured by value because the parameter is a reference to a temporary string
        // that is gone by the time the action runs.
        return [this, name] {
            savetest::DamageFile(folder / name);
            savetest::DamageFile(folder / Backup(name));
        };
    };
    const auto removeBoth = [this](const std::string& name) {
        return [this, name] {
            Remove(name);
            Remove(Backup(name));
        };
    };
    const auto version = [this](const std::string& saveVersion) {
        return [this, saveVersion] {
            // The file is written properly and can be read, so it is the version text that makes
            // the load reject the save, not a failed verification. The ASSERT leaves only this
            // lambda, not the test.
            Version stored;
            stored.saveVersion = saveVersion;
            ASSERT_TRUE(SaveHelper::Save(stored, folder / "Version.json", *encryption, engine::PosixFileSystem::Shared()));
        };
    };
    const Case cases[] = {
        {"Player.json and its backup damaged", damageBoth("Player.json"), "verification failed"},
        {"State.json and its backup missing", removeBoth("State.json"), nullptr},
        {"a newer version", version("1.0.2"), "Invalid save version 1.0.2, path = "},
        {"a much newer version", version("10.0.0"), "Invalid save version 10.0.0, path = "},
        {"an unknown older version", version("0.9.9"), "Invalid save version 0.9.9, path = "},
        {"no version", version(""), "Invalid save version , path = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        MakeSave();
        c.spoil();
        // What a writer killed in the middle of a write leaves beside the save.
        folder.WriteFile("Player.json.tmp.99999.1", "torn");
        // Taken after the spoiling and after the stray temporary file is added, so the comparison
        // also demands that this file and the damaged ones are moved along unchanged.
        const auto before = FilesIn(folder.Path());
        log.Clear();

        const auto save = Loaded(true);
        const auto aside = AsideFolders();
        // Stops the test on a mismatch because aside[0] is used from here on.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(FilesIn(aside[0]), before);
        EXPECT_EQ(log.Count("its files were moved to " + aside[0].string()), 1u);
        if (c.logged) {
            EXPECT_GE(log.Count(c.logged), 1u);
        }
        // Picks the four version cases by the word in their name. The message must point to
        // Version.json in the data folder, where the file lay before the move.
        if (std::string(c.name).find("version") != std::string::npos) {
            EXPECT_EQ(log.Count("path = " + (folder / "Version.json").string()), 1u);
        }
        // The new save is in the data folder, and the old one is never written over.
        EXPECT_EQ(save->FindPlayer()->Gold(), 800);
        // The counters start at 1 again and do not continue those of the save that was moved.
        EXPECT_EQ(Counters(), (std::vector<int32_t>{1, 1, 1, 1}));
        // A second write would expose a service that still wrote to the moved files. Shutdown
        // makes sure it is finished before the folder is compared.
        save->Update(*save->FindPlayer());
        save->Shutdown();
        EXPECT_EQ(FilesIn(aside[0]), before);
    }
}

TEST_P(DatabaseServiceTest, ASaveThatCannotBeMovedAsideIsNotWrittenOver) {
    MakeSave();
    savetest::DamageFile(folder / "Player.json");
    savetest::DamageFile(folder / Backup("Player.json"));
    const auto before = FilesIn(folder.Path());
    testsupport::FaultyFileSystem faulty;
    // With no file named, the failure applies to renames in general, so none of the files can be
    // moved aside.
    faulty.Fail(FileStep::Rename);
    {
        const auto save = Loaded(true, &faulty);
        EXPECT_EQ(log.Count("could not all be moved"), 1u);
        save->FindPlayer()->SetGold(5);
        save->Update(*save->FindPlayer());
        save->UpdateAll();
    }
    EXPECT_EQ(FilesIn(folder.Path()), before);
    // Unchanged bytes alone could also come from writes that were tried and failed at their
    // rename. Zero calls to Open show that no write was begun.
    EXPECT_EQ(faulty.Calls(FileStep::Open), 0);
}

TEST_P(DatabaseServiceTest, AVersion100SaveIsUpgradedAndWrittenBackAtTheCurrentVersion) {
    Player player;
    player.SetGold(4321);
    Inventory inventory;
    State state;
    // Both dictionaries of a day use the keys 0 and 1. The upgrade must drop the NPC lines and
    // keep the player's, so finding the player's text under key 1 afterwards also rules out a
    // merge that overwrote it.
    for (const char* date : {"2024年5月1日", "2024年5月2日"}) {
        auto day = std::make_shared<NoteMessage>();
        day->NoteDic().Add(0, Line(0, "今天去了集市", "Player"));
        day->NoteDic().Add(1, Line(1, "买了花", "Player"));
        day->NoteNPCDic().Add(0, Line(0, "我也想去", "Lead"));
        day->NoteNPCDic().Add(1, Line(1, "喵", "Pet"));
        state.Notes().Add(date, day);
    }
    Version version;
    version.saveVersion = "1.0.0";
    Metadata metadata;
    // Starting from 5 separates a counter that goes on from one that restarts: the upgrade writes
    // each document once, which gives 6 for all four.
    metadata.playerDocVersion = metadata.inventoryDocVersion = metadata.stateDocVersion = metadata.versionDocVersion = 5;
    auto& files = engine::PosixFileSystem::Shared();
    ASSERT_TRUE(SaveHelper::Save(player, folder / "Player.json", *encryption, files));
    ASSERT_TRUE(SaveHelper::Save(inventory, folder / "Inventory.json", *encryption, files));
    ASSERT_TRUE(SaveHelper::Save(state, folder / "State.json", *encryption, files));
    ASSERT_TRUE(SaveHelper::Save(version, folder / "Version.json", *encryption, files));
    ASSERT_TRUE(SaveHelper::Save(metadata, folder / "Metadata.json", *encryption, files));

    const auto save = Loaded(false);
    EXPECT_EQ(log.Count("Update save files. from 1.0.0 to 1.0.1"), 1u);
    EXPECT_EQ(save->FindPlayer()->Gold(), 4321);
    // Used on the documents in memory and on the stored file, to show that the upgraded diary was
    // also written back. Its ASSERT leaves only the lambda.
    const auto checkDiary = [](const State& upgraded) {
        ASSERT_EQ(upgraded.Notes().Count(), 2u);
        for (const auto& [date, day] : upgraded.Notes()) {
            EXPECT_EQ(day->NoteDic().Count(), 2u) << date;
            EXPECT_EQ(day->NoteDic().Get(1)->Content(), "买了花") << date;
            EXPECT_EQ(day->NoteNPCDic().Count(), 0u) << date;
        }
    };
    checkDiary(*save->FindState());
    checkDiary(*Stored<State>("State.json"));
    EXPECT_EQ(Stored<Version>("Version.json")->saveVersion, "1.0.1");
    EXPECT_EQ(Stored<Player>("Player.json")->Gold(), 4321);
    EXPECT_EQ(Counters(), (std::vector<int32_t>{6, 6, 6, 6}));
    EXPECT_TRUE(AsideFolders().empty());

    // Upgraded once: the next start reads a current save.
    log.Clear();
    // The returned service is not kept, so it is destroyed at the end of this statement, before
    // the log is counted.
    Loaded(false);
    EXPECT_EQ(log.Count("Update save files."), 0u);
}

TEST_P(DatabaseServiceTest, AnUpgradeThatCannotReadADocumentKeepsTheOldSaveAside) {
    MakeSave();
    Version version;
    version.saveVersion = "1.0.0";
    ASSERT_TRUE(SaveHelper::Save(version, folder / "Version.json", *encryption, engine::PosixFileSystem::Shared()));
    savetest::DamageFile(folder / "State.json");
    savetest::DamageFile(folder / Backup("State.json"));
    const auto save = Loaded(true);
    EXPECT_EQ(log.Count("Update save failed. from 1.0.0 to 1.0.1"), 1u);
    EXPECT_EQ(AsideFolders().size(), 1u);
    // Player.json was still readable with 222, yet the new session has the template's 800. When
    // one document cannot be read, the whole save is set aside and nothing from it is mixed into
    // the new one.
    EXPECT_EQ(save->FindPlayer()->Gold(), 800);
}

TEST_P(DatabaseServiceTest, ThreeUpdatesWhileTheWriterIsHeldMakeOneWrite) {
    const auto save = Loaded(true);
    // Loading has already caused runs of the worker, so the check uses the difference from this
    // value.
    const uint64_t runs = save->Worker().Runs();
    // Held before the first update, so that none of the three can be written before the last one
    // is in.
    save->Worker().Hold();
    for (const int gold : {1, 2, 3}) {
        save->FindPlayer()->SetGold(gold);
        save->Update(*save->FindPlayer());
    }
    save->Worker().Release();
    save->Worker().WaitUntilIdle();
    EXPECT_EQ(save->Worker().Runs(), runs + 1);
    EXPECT_EQ(Counters(), (std::vector<int32_t>{2, 1, 1, 1}));
    EXPECT_EQ(Stored<Player>("Player.json")->Gold(), 3);
    // The backup takes what the file held before the write. With one write for three updates that
    // is 800; the values 1 and 2 never reached the disk.
    EXPECT_EQ(Stored<Player>(Backup("Player.json"))->Gold(), 800);
}

TEST_P(DatabaseServiceTest, AnUpdateDuringAWriteMakesASecondWrite) {
    savetest::GatedFileSystem gated;
    const auto save = Loaded(true, &gated);
    // The gate may close only after Loaded has waited for the first writes, or that wait would
    // never end. The leading slash keeps the path of "_Player.json.tmp" from matching.
    gated.Close("/Player.json.tmp");
    save->FindPlayer()->SetGold(1);
    save->Update(*save->FindPlayer());
    gated.WaitUntilSomeoneWaits();  // the worker is writing the player
    save->FindPlayer()->SetGold(2);
    save->Update(*save->FindPlayer());
    // The gate must open before the wait below, because the worker is still held inside its write.
    // The update with 2 came too late to join that write, so it gets its own: the counter goes
    // from 1 to 3 and the backup keeps 1.
    gated.Open();
    save->Worker().WaitUntilIdle();
    EXPECT_EQ(Counters(), (std::vector<int32_t>{3, 1, 1, 1}));
    EXPECT_EQ(Stored<Player>("Player.json")->Gold(), 2);
    EXPECT_EQ(Stored<Player>(Backup("Player.json"))->Gold(), 1);
}

TEST_P(DatabaseServiceTest, QuitWritesTheLastUpdatesBeforeTheWriterEnds) {
    auto save = Loaded(true);
    save->Worker().Hold();
    save->FindPlayer()->SetGold(9);
    save->FindInventory()->SectionItems().Set("Section_9", std::make_shared<SectionMessage>());
    save->FindState()->SetTutorialState(9);
    save->Update(*save->FindPlayer());
    save->Update(*save->FindInventory());
    save->Update(*save->FindState());
    // The worker is still held and is never released, so it is Shutdown itself that must get the
    // three waiting documents written. The version was not updated and keeps its counter of 1.
    save->Shutdown();
    EXPECT_EQ(Stored<Player>("Player.json")->Gold(), 9);
    EXPECT_TRUE(Stored<Inventory>("Inventory.json")->SectionItems().ContainsKey("Section_9"));
    EXPECT_EQ(Stored<State>("State.json")->TutorialState(), 9);
    EXPECT_EQ(Counters(), (std::vector<int32_t>{2, 2, 2, 1}));

    // After Shutdown a change is refused loudly rather than lost quietly.
    save->Update(*save->FindPlayer());
    EXPECT_EQ(log.Count("after Shutdown"), 1u);
}

TEST_P(DatabaseServiceTest, AFailedWriteIsTriedAgainUntilItIsWritten) {
    testsupport::FaultyFileSystem faulty;
    const auto save = Loaded(true, &faulty);
    struct Case {
        FileStep step;
        const char* file;
    };
    // The faults cover the temporary file at each step, the temporary file of the backup, and
    // reading the current player file. The leading slash tells the file and its backup apart.
    const Case cases[] = {
        {FileStep::Open, "/Player.json.tmp"},  {FileStep::Write, "/Player.json.tmp"},
        {FileStep::Flush, "/Player.json.tmp"}, {FileStep::Rename, "/Player.json.tmp"},
        {FileStep::Write, "/_Player.json.tmp"}, {FileStep::Read, "/Player.json"},
    };
    int32_t gold = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::ToString(c.step)) + " " + c.file);
        faulty.Clear();
        // The step fails twice, so the third attempt goes through. That is why exactly two "is not
        // saved yet" messages are expected for each case.
        faulty.Fail(c.step, c.file, 2);
        log.Clear();
        save->FindPlayer()->SetGold(++gold);
        save->Update(*save->FindPlayer());
        save->Worker().WaitUntilIdle();
        EXPECT_EQ(Stored<Player>("Player.json")->Gold(), gold);
        // The counter follows finished writes, not attempts. The new save gave 1, the first case
        // makes it 2, and the sixth, with gold 6, makes it 7.
        EXPECT_EQ(Counters()[0], 1 + gold);
        EXPECT_EQ(log.Count("is not saved yet"), 2u);
    }
    EXPECT_EQ(Stored<Player>(Backup("Player.json"))->Gold(), gold - 1);
}

// A disk that keeps failing: quit still ends, says what was not saved, and the save on disk is
// the last one written whole.
TEST_P(DatabaseServiceTest, ADiskThatKeepsFailingNeitherHangsQuitNorSpoilsTheSave) {
    testsupport::FaultyFileSystem faulty;
    auto settings = Settings(&faulty);
    // With an hour between attempts, a Shutdown that waited for the next one would visibly hang.
    settings.retry = {std::chrono::hours(1), std::chrono::hours(1)};
    DatabaseService save(std::move(settings));
    ASSERT_TRUE(save.Load());
    save.Worker().WaitUntilIdle();
    faulty.Fail(FileStep::Write);
    save.FindPlayer()->SetGold(5);
    save.Update(*save.FindPlayer());
    save.Shutdown();
    EXPECT_EQ(log.Count("File " + (folder / "Player.json").string() + " is not saved: its writes failed until quit"), 1u);
    // Reads through the real file system with a second service. The gold of 5 never got through,
    // so the 800 from the first write is still there.
    EXPECT_EQ(Loaded(false)->FindPlayer()->Gold(), 800);
}

// Each step of writing each file, backups included, failing for good: the log names the file and
// the step, that file keeps its last good bytes, no temporary file stays, and the next start
// reads every document (the failed one at its previous value) without an error.
TEST_P(DatabaseServiceTest, AWriteStepThatKeepsFailingNeverLeavesAPartialFile) {
    std::vector<std::string> files = kSaveFiles;
    // Adds the five backups, so ten files with three failing steps each give thirty runs.
    for (const std::string& name : kSaveFiles) files.push_back(Backup(name));
    for (const std::string& name : files) {
        for (const FileStep step : {FileStep::Write, FileStep::Flush, FileStep::Rename}) {
            SCOPED_TRACE(name + " " + engine::ToString(step));
            std::filesystem::remove_all(folder.Path());
            std::filesystem::create_directories(folder.Path());
            MakeSave();
            const auto before = FilesIn(folder.Path());
            testsupport::FaultyFileSystem faulty;
            auto settings = Settings(&faulty);
            settings.retry = {std::chrono::hours(1), std::chrono::hours(1)};
            {
                DatabaseService save(std::move(settings));
                ASSERT_FALSE(save.Load());
                // Set only after Load, so reading the save is not affected. The slash limits the
                // fault to exactly this file, since a file and its backup differ only by the
                // underscore in front.
                faulty.Fail(step, "/" + name + ".tmp");
                log.Clear();
                save.FindPlayer()->SetGold(333);
                save.FindState()->SetTutorialState(3);
                save.FindInventory()->SectionItems().Set("Section_3", std::make_shared<SectionMessage>());
                save.Update(*save.FindPlayer());
                save.Update(*save.FindInventory());
                save.Update(*save.FindState());
                // Version.json is written only when it is updated, and without this line the runs
                // that break its steps would never reach them. A default Version is one that the
                // load below accepts.
                save.Update(Version());
                save.Shutdown();
            }
            // For "_Player.json" the target is "Player.json", and a name without the underscore is
            // its own target. The document's message names the target even when it was the backup
            // that failed.
            const std::string target = name.starts_with("_") ? name.substr(1) : name;
            EXPECT_GE(log.Count("File " + (folder / target).string() + " is not saved yet"), 1u);
            EXPECT_GE(log.Count(std::string(engine::ToString(step)) + " failed for " + (folder / name).string() + ".tmp"),
                      1u);
            const auto after = FilesIn(folder.Path());
            EXPECT_EQ(after.at(name), before.at(name));
            EXPECT_EQ(after.at(target), before.at(target)) << "a file whose backup failed is not written";
            for (const auto& [file, bytes] : after) EXPECT_EQ(file.find(".tmp"), std::string::npos) << file;

            log.Clear();
            const auto reloaded = Loaded(false);
            EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
            // With a fault on "_Player.json" the player stays at 222 while the state reaches 3 and
            // the sections 3. With a fault on Version.json or Metadata.json all three documents
            // show their new values.
            EXPECT_EQ(reloaded->FindPlayer()->Gold(), target == "Player.json" ? 222 : 333);
            EXPECT_EQ(reloaded->FindState()->TutorialState(), target == "State.json" ? 2 : 3);
            EXPECT_EQ(reloaded->FindInventory()->SectionItems().Count(), target == "Inventory.json" ? 2u : 3u);
        }
    }
}

// The backup is the last good copy: a damaged file is not copied over it, so a write that then
// fails leaves the good backup to read.
TEST_P(DatabaseServiceTest, ADamagedFileNeverReplacesAGoodBackup) {
    MakeSave();
    savetest::DamageFile(folder / "Player.json");
    testsupport::FaultyFileSystem faulty;
    {
        const auto save = Loaded(false, &faulty);
        EXPECT_EQ(save->FindPlayer()->Gold(), 111);
        // Only the temporary file of Player.json fails, while the one of the backup would succeed.
        // A service that did copy the damaged file would therefore really overwrite the backup
        // here.
        faulty.Fail(FileStep::Write, "/Player.json.tmp");
        save->FindPlayer()->SetGold(333);
        save->Update(*save->FindPlayer());
        save->Shutdown();
        EXPECT_GE(log.Count("does not replace the backup"), 1u);
    }
    // Not 222, since that file is damaged, and not 333, since its write failed. Had the damaged
    // bytes reached the backup, neither copy could be read and Load would report a new save.
    EXPECT_EQ(Loaded(false)->FindPlayer()->Gold(), 111);
}

TEST_P(DatabaseServiceTest, UpdateAllWritesEveryDocumentOnTheCallingThread) {
    const auto save = Loaded(true);
    // With the worker held, only the calling thread can do the write, so the files are read
    // straight after UpdateAll without waiting. All four counters rise from 1 to 2, although only
    // the player was changed.
    save->Worker().Hold();
    save->FindPlayer()->SetGold(4);
    save->UpdateAll();
    EXPECT_EQ(Stored<Player>("Player.json")->Gold(), 4);
    EXPECT_EQ(Counters(), (std::vector<int32_t>{2, 2, 2, 2}));
    save->Worker().Release();
}

TEST_P(DatabaseServiceTest, WithoutKeyMaterialTheFilesAreLeftAlone) {
    MakeSave();
    const auto before = FilesIn(folder.Path());
    auto settings = Settings();
    // Without encryption the stored save cannot be read, but it must not be taken for a broken one
    // either. The session starts from the template with 800 gold, and the existing files are
    // neither moved nor written.
    settings.encryption = nullptr;
    {
        DatabaseService save(std::move(settings));
        EXPECT_TRUE(save.Load());
        EXPECT_EQ(save.FindPlayer()->Gold(), 800);
        save.Update(*save.FindPlayer());
        save.UpdateAll();
    }
    EXPECT_EQ(FilesIn(folder.Path()), before);
    EXPECT_TRUE(AsideFolders().empty());
    EXPECT_EQ(log.Count("There is no key material for the save files"), 1u);
}

// What the rules do to the documents between saves, with the change sets pushed before the
// save, after it, twice or not at all: each file is always the fresh JSON of its document as it
// stood at its last Update, byte for byte.
TEST_P(DatabaseServiceTest, AFileIsItsDocumentAtItsLastUpdateWhateverOrderThePushesCome) {
    const auto save = Loaded(true);
    Player& player = *save->FindPlayer();
    Inventory& inventory = *save->FindInventory();
    State& state = *save->FindState();
    // Keeps a day alive after it has been replaced in the dictionary, so a later step can change
    // an object that no longer belongs to the document.
    std::shared_ptr<NoteMessage> removedDay;
    enum class Push { None, Before, After, Twice };
    struct Step {
        const char* name;
        std::function<void()> change;
        Push push;
    };
    // The steps build on each other and must stay in this order. The third needs the second day
    // from the first, a later one removes that day, and the book made in the fourth is used in the
    // fifth and again after the loop.
    const Step steps[] = {
        {"a diary day added", [&] {
             auto day = std::make_shared<NoteMessage>();
             day->NoteDic().Add(0, Line(0, "今天去了集市", "Player"));
             day->NoteNPCDic().Add(0, Line(0, "我也想去", "Lead"));
             state.Notes().Add("2024年5月1日", day);
             state.Notes().Add("2024年5月2日", std::make_shared<NoteMessage>());
         }, Push::After},
        {"a line changed in place, the day not marked", [&] {
             // Reaches the line through the day without touching the day itself. A service that
             // reused the text of a day that was not marked as changed would miss this.
             state.Notes().Get("2024年5月1日")->NoteDic().Get(0)->SetContent("今天去了海边");
         }, Push::Before},
        {"a line added to a day", [&] {
             state.Notes().Get("2024年5月2日")->NoteNPCDic().Add(3, Line(3, "喵", "Pet"));
         }, Push::Twice},
        {"a book and its list", [&] {
             auto book = std::make_shared<BookMessage>();
             book->SetName(std::string("Book_01"));
             book->FavorChatTitle().Add("Chat_01");
             state.Books().Add("Book_01", book);
         }, Push::None},
        {"the list of a book", [&] { state.Books().Get("Book_01")->FavorChatTitle().Add("Chat_02"); }, Push::After},
        {"an entry replaced under its key", [&] {
             removedDay = state.Notes().Get("2024年5月1日");
             state.Notes().Set("2024年5月1日", std::make_shared<NoteMessage>());
         }, Push::Before},
        {"the replaced day changed afterwards", [&] { removedDay->SetUpdateFlag(9); }, Push::After},
        {"an outing started and another ended", [&] {
             state.Travels().Add("Travel", std::make_shared<TravelMessage>());
             state.Travels().Get("Travel")->SetGetGift(true);
             state.Notes().Remove("2024年5月2日");
         }, Push::Twice},
        {"the document's own field", [&] { state.SetTutorialState(4); }, Push::None},
        {"player fields, on and off the wire", [&] {
             player.SetGold(player.Gold() + 5);
             player.SetLastLogin(engine::DateTime(2024, 5, 3, 9, 0, 0));
         }, Push::After},
        {"a plain-valued dictionary of a nested record", [&] {
             player.NpcAction().PartCloths().Set("Cloth", "Style_Cloth_09");
         }, Push::Before},
        {"a nested record replaced, then changed", [&] {
             // The change after the replacement goes to the new record, so anything still tied to
             // the old one would store the wrong clothes.
             player.SetPetAction(std::make_shared<NPCActionMessage>());
             player.PetAction().PartCloths().Set("Hat", "Style_Hat_02");
         }, Push::Twice},
        {"an inventory entry and a target", [&] {
             inventory.SectionItems().Set("Section_7", std::make_shared<SectionMessage>());
             inventory.SectionItems().Get("Section_7")->SetIsNew(true);
             inventory.GachaboxTargetRewardItem().SetItemAmount(3);
         }, Push::After},
    };
    std::map<std::string, std::string> expected;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        if (step.push == Push::Before || step.push == Push::Twice) {
            // The returned buffers are dropped; the calls are made only for what a push does to
            // the documents. None of it may alter the text that is stored.
            player.GetMessageBuffer();
            inventory.GetMessageBuffer();
            state.GetMessageBuffer();
        }
        save->Update(player);
        save->Update(inventory);
        save->Update(state);
        // Taken right after the updates, before the later push and without waiting for the worker.
        // The files must match the documents as they were at Update, whenever the write really
        // happens.
        expected = {{"Player.json", SaveHelper::ToJson(player)},
                    {"Inventory.json", SaveHelper::ToJson(inventory)},
                    {"State.json", SaveHelper::ToJson(state)}};
        if (step.push == Push::After || step.push == Push::Twice) {
            player.GetMessageBuffer();
            inventory.GetMessageBuffer();
            state.GetMessageBuffer();
        }
        save->Worker().WaitUntilIdle();
        for (const auto& [name, text] : expected) EXPECT_EQ(StoredText(name), text) << name;
    }

    // A change after the last Update is not in the files until the next one.
    state.Books().Get("Book_01")->SetLearnTimes(2);
    // Gives a write that nobody asked for the chance to happen, so the comparison with the last
    // expected text means something.
    save->Worker().WaitUntilIdle();
    EXPECT_EQ(StoredText("State.json"), expected["State.json"]);
    save->Update(state);
    save->Worker().WaitUntilIdle();
    EXPECT_EQ(StoredText("State.json"), SaveHelper::ToJson(state));
}

// The cloud copy: a loaded save gives the texts of its files at once (no Update since Load), and a
// write moves the document's text and counter together.
TEST_P(DatabaseServiceTest, TheCloudPackageHoldsEachDocumentsTextDigestAndWriteCounter) {
    MakeSave();
    const auto save = Loaded(false);
    const CloudDocumentPackage loaded = save->CreateDocumentPackage();
    // The pointers refer to fields of the package above, which therefore has to stay alive while
    // the list is used.
    const std::vector<std::pair<const CloudDocument*, std::string>> documents = {
        {&loaded.player, "Player.json"},
        {&loaded.inventory, "Inventory.json"},
        {&loaded.state, "State.json"},
        {&loaded.version, "Version.json"}};
    for (const auto& [document, file] : documents) {
        EXPECT_EQ(document->data, StoredText(file)) << file;
        // The digest is taken over the plain JSON text and not over the file's bytes, so it does
        // not depend on whether the files are encrypted.
        EXPECT_EQ(document->hash, Vantor::HashUtility::GetMD5Hash(document->data)) << file;
    }
    // Uses the order that Counters returns. After MakeSave that is 3, 3, 3 and 1, as the version
    // was written only once.
    EXPECT_EQ((std::vector<int32_t>{loaded.player.docVersion, loaded.inventory.docVersion, loaded.state.docVersion,
                                    loaded.version.docVersion}),
              Counters());

    save->FindPlayer()->SetGold(5);
    save->Update(*save->FindPlayer());
    save->Worker().WaitUntilIdle();
    const CloudDocumentPackage written = save->CreateDocumentPackage();
    // The first package is a snapshot that the later write does not alter, so old and new can be
    // compared: the player goes from 3 to 4 with a new digest, and the state keeps both values.
    EXPECT_EQ(written.player.docVersion, loaded.player.docVersion + 1);
    EXPECT_EQ(written.player.data, StoredText("Player.json"));
    EXPECT_NE(written.player.hash, loaded.player.hash);
    EXPECT_EQ(written.state.docVersion, loaded.state.docVersion);
    EXPECT_EQ(written.state.hash, loaded.state.hash);
}

// Each test runs twice, with false and with true, and the name ending in Off or On tells which of
// the two failed.
INSTANTIATE_TEST_SUITE_P(Encryption, DatabaseServiceTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

}  // namespace
