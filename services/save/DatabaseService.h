#pragma once
// DatabaseService: the player's save. It keeps the three documents Player, Inventory and State,
// the save version and the write counters (Metadata) in five files of the data folder, and
// writes them on its own thread, the "Worker".
//
//     DatabaseService& save = DatabaseService::Instance();
//     const bool created = save.Load();                      // once, at start: true for a new save
//     std::shared_ptr<Player> player = save.FindPlayer();    // the live documents the rules change
//     ...
//     player->SetGold(gold);                                 // a rule operation, then:
//     save.Update(*player);                                  // its text now, written on the worker
//     ...
//     save.Update(*player); save.Update(*inventory); save.Update(*state);   // at quit
//     save.Shutdown();                                       // the writes finish; the thread ends
//
// Files: "Player.json", "Inventory.json", "State.json", "Version.json" and "Metadata.json", each
// sealed by SaveHelper, and beside each its backup "_<name>", the file's previous content (on
// the first write, a copy of the new one). Every file, backups included, is replaced atomically
// (temporary name, flush, rename), and a backup is replaced only by a file that passes its
// integrity check, so a damaged file never takes the place of a good backup.
//
// Load reads each file or, failing that, its backup (a warning names both). A save at an older version is upgraded
// (GameSaveManager) and written back at Version::CurrentVersion. A missing "Metadata.json" and
// backup only restarts the write counters at 0 (a warning). When the save cannot be read (a
// document missing with its backup, both copies damaged, a version this program does not know,
// or a failed upgrade), a new save is made from a deep copy of the new-player template; before
// that, every save file present is moved into a dated folder "UnreadableSave-yyyyMMdd-HHmmss" of
// the data folder and the log says where, so nothing is ever written over an unreadable save. If
// the files cannot be moved, or there is no template or no key material, the session runs
// without writing.
//
// Update brings the document's save text up to date on the calling (main) thread, flags it and
// wakes the worker; it never touches a file. The text is kept between Updates (JsonCache), so an
// Update writes again only what changed since the last one, and costs the main thread the size
// of the change, not of the document. Any number of Updates before a pass cost one write per
// document, of the latest text. The worker writes each flagged document, adds 1 to its
// counter, then writes "Metadata.json" at every pass. A write that fails keeps its document
// flagged and the worker tries again after a back-off (Settings::retry), or on the next Update.
// Shutdown waits for the last pass, with one last attempt at a failing write, and then ends.
//
// CreateDocumentPackage gives the cloud copy of the four documents: the texts of their last
// Update (or of Load) with their digests and write counters. It reads only those texts, so any
// thread may call it; a text flagged but not yet written keeps the counter of its last write.
//
// Threads: everything else here is called on the main thread. The worker reads only the texts,
// never a document (Document.h).

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "data/documents/Inventory.h"
#include "data/documents/NewUserData.h"
#include "data/documents/Player.h"
#include "data/documents/State.h"
#include "data/documents/Version.h"
#include "engine/core/Object.h"
#include "engine/io/IFileSystem.h"
#include "framework/json/JsonCache.h"
#include "framework/loading/DataManager.h"
#include "services/save/CloudDocumentPackage.h"
#include "services/save/GameSaveManager.h"
#include "services/save/Metadata.h"
#include "services/save/SaveEncryption.h"
#include "services/save/SaveHelper.h"
#include "services/save/WorkerThread.h"

namespace Vantor::Quillan {

class DatabaseService {
public:
    struct Settings {
        std::filesystem::path folder;
        // The real file system when null.
        engine::IFileSystem* files = nullptr;
        // Null: no save file can be read or written; the files are left alone.
        std::shared_ptr<const SaveEncryption> encryption;
        // Where the new-player template "Local/NewUserData" comes from: DataManager::Instance()
        // when null. The loader shares its object; the service takes a deep copy.
        Vantor::DataManager* data = nullptr;
        WorkerThread::Backoff retry;
    };

    static constexpr const char* NewUserDataPath = "Local/NewUserData";
    static constexpr const char* AsideFolderPrefix = "UnreadableSave-";

    // The game's save: the data folder, the real file system, the key material of
    // EncryptionService::Instance() (which must exist by then). Made on first use.
    static DatabaseService& Instance();
    // Replaces the game's save; null lets it go, and the next Instance() makes a new one (a run
    // of the game that ends lets its save go with its data folder).
    static void Install(std::unique_ptr<DatabaseService> save);

    // Starts the worker.
    explicit DatabaseService(Settings settings);
    // Shutdown.
    ~DatabaseService();
    DatabaseService(const DatabaseService&) = delete;
    DatabaseService& operator=(const DatabaseService&) = delete;

    // Loads, upgrades or creates the save; true when a new save was created. Once, at start.
    bool Load();

    // The held documents (null before Load).
    std::shared_ptr<Player> FindPlayer() const { return playerDoc_; }
    std::shared_ptr<Inventory> FindInventory() const { return inventoryDoc_; }
    std::shared_ptr<State> FindState() const { return stateDoc_; }

    // Flags the held document of that kind for writing; the argument only names it in the debug
    // line.
    void Update(const Player& player);
    void Update(const Inventory& inventory);
    void Update(const State& state);
    void Update(const Version& version);
    // Flags all four and writes them on the calling thread.
    void UpdateAll();
    // The documents as the cloud copy holds them; any thread.
    CloudDocumentPackage CreateDocumentPackage() const;
    // Lets the worker finish and joins it. Later Updates are refused (logged).
    void Shutdown();

    // The record in the file, else in its backup; null when neither reads.
    template <class T>
    std::unique_ptr<T> LoadFromJson(const std::filesystem::path& path) const {
        if (auto record = TryLoadFromJson<T>(path)) return record;
        auto backup = TryLoadFromJson<T>(GetBackupPath(path));
        if (backup) LogBackupLoaded(path);
        return backup;
    }
    // The record in the file; null when it is missing or does not read (logged).
    template <class T>
    std::unique_ptr<T> TryLoadFromJson(const std::filesystem::path& path) const {
        if (!encryption_ || !files_.Exists(path)) return nullptr;
        return SaveHelper::Load<T>(path, *encryption_, files_);
    }
    // "<folder>/_<name>".
    static std::filesystem::path GetBackupPath(const std::filesystem::path& path);

    const std::filesystem::path& PlayerDocPath() const { return paths_[kPlayer]; }
    const std::filesystem::path& InventoryDocPath() const { return paths_[kInventory]; }
    const std::filesystem::path& StateDocPath() const { return paths_[kState]; }
    const std::filesystem::path& VersionDocPath() const { return paths_[kVersion]; }
    const std::filesystem::path& MetadataDocPath() const { return paths_[kMetadata]; }

    // Where the upgrade installs its documents, during Load.
    void SetDocuments(std::shared_ptr<Player> player, std::shared_ptr<Inventory> inventory,
                      std::shared_ptr<State> state);

    // The writer, for tests: Hold, Release, WaitUntilIdle.
    WorkerThread& Worker() { return worker_; }

    // Switches the debug lines and the timing of each pass ("SaveDocuments cost: {0}ms").
    std::atomic<bool> enableDebug{false};

private:
    // The documents in the order of a pass; Metadata is written last, at every pass.
    enum Kind { kPlayer, kInventory, kState, kVersion, kMetadata, kKinds };
    static constexpr int kDocumentKinds = kMetadata;

    // A document's text as of its last Update, which the main thread refreshes and the worker
    // reads, and whether the worker is to write it.
    struct Pending {
        Vantor::JsonCache text{SaveHelper::Enums};
        bool flagged = false;
    };

    static Settings Defaults();
    bool LoadSave();
    // Brings the four texts up to the held documents without flagging them.
    void RefreshTexts();
    bool Refresh(Kind kind, const engine::Object* document);
    void FillCloudDocument(Kind kind, CloudDocument& document) const;
    static void LogBackupLoaded(const std::filesystem::path& path);
    bool VerifyFile() const;
    bool LoadData();
    bool UpgradeSave();
    std::unique_ptr<Metadata> LoadMetadata() const;
    // Moves every save file present into a new dated folder; false (logged) when it could not.
    bool MoveAside() const;
    std::filesystem::path AsideFolder() const;
    // Holds a deep copy of the template; false (logged) when there is none.
    bool CreateFromTemplate();

    void SetMetadata(const Metadata& metadata);

    // Update: the text, then the worker's wake-up.
    void Flag(Kind kind, const engine::Object* document, std::string_view typeName);
    bool Snapshot(Kind kind, const engine::Object* document);
    // One pass of the worker; false when a write failed.
    bool SaveDocuments();
    bool SaveToJson(const std::string& json, const std::filesystem::path& path) const;
    bool CopyToBackup(const std::filesystem::path& path) const;
    int32_t& Counter(Kind kind);

    template <class... Args>
    void Debug(std::string_view format, const Args&... args) const;

    engine::IFileSystem& files_;
    const std::filesystem::path folder_;
    const std::shared_ptr<const SaveEncryption> encryption_;
    Vantor::DataManager& data_;
    const std::array<std::filesystem::path, kKinds> paths_;

    // Main thread.
    std::shared_ptr<const NewUserData> newUserData_;
    std::shared_ptr<Player> playerDoc_;
    std::shared_ptr<Inventory> inventoryDoc_;
    std::shared_ptr<State> stateDoc_;
    std::shared_ptr<Version> versionDoc_;
    GameSaveManager gameSaveManager_;
    bool writable_ = true;
    bool shutDown_ = false;

    // Shared with the worker, under mutex_ (the texts under their own lock).
    mutable std::mutex mutex_;
    std::array<Pending, kDocumentKinds> pending_;
    Metadata metadataDoc_;

    // One pass at a time (UpdateAll runs one on the main thread).
    std::mutex passMutex_;
    // Last: it starts after everything above exists and stops before any of it goes.
    WorkerThread worker_;
};

}  // namespace Vantor::Quillan
