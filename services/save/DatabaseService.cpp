#include "services/save/DatabaseService.h"

#include <chrono>
#include <exception>
#include <utility>
#include <vector>

#include "engine/io/DataFolder.h"
#include "engine/io/PosixFileSystem.h"
#include "engine/time/DateTime.h"
#include "framework/log/EngineLogger.h"
#include "framework/json/JsonExtension.h"
#include "framework/utility/HashUtility.h"
#include "services/save/EncryptionService.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.DatabaseService"};

constexpr std::array<const char*, 5> kFileNames = {"Player.json", "Inventory.json", "State.json", "Version.json",
                                                   "Metadata.json"};

std::array<std::filesystem::path, 5> PathsIn(const std::filesystem::path& folder) {
    std::array<std::filesystem::path, 5> paths;
    for (size_t i = 0; i < paths.size(); ++i) paths[i] = folder / kFileNames[i];
    return paths;
}

// The counter of a document kind, in the order of DatabaseService::Kind.
template <class M>
auto& CounterIn(M& metadata, int kind) {
    switch (kind) {
        case 0: return metadata.playerDocVersion;
        case 1: return metadata.inventoryDocVersion;
        case 2: return metadata.stateDocVersion;
        default: return metadata.versionDocVersion;
    }
}

std::unique_ptr<DatabaseService>& Slot() {
    static std::unique_ptr<DatabaseService> slot;
    return slot;
}

}  // namespace

template <class... Args>
void DatabaseService::Debug(std::string_view format, const Args&... args) const {
    if (enableDebug.load(std::memory_order_relaxed)) logger.Debug(format, args...);
}

DatabaseService& DatabaseService::Instance() {
    std::unique_ptr<DatabaseService>& slot = Slot();
    if (!slot) slot = std::make_unique<DatabaseService>(Defaults());
    return *slot;
}

void DatabaseService::Install(std::unique_ptr<DatabaseService> save) { Slot() = std::move(save); }

DatabaseService::Settings DatabaseService::Defaults() {
    Settings settings;
    settings.folder = engine::DataFolder::Path();
    if (const EncryptionService* service = EncryptionService::Instance()) settings.encryption = service->Encryption();
    return settings;
}

DatabaseService::DatabaseService(Settings settings)
    : files_(settings.files ? *settings.files : engine::PosixFileSystem::Shared()),
      folder_(std::move(settings.folder)),
      encryption_(std::move(settings.encryption)),
      data_(settings.data ? *settings.data : Vantor::DataManager::Instance()),
      paths_(PathsIn(folder_)),
      gameSaveManager_(*this),
      worker_([this] { return SaveDocuments(); }, settings.retry) {
    worker_.Start();
}

DatabaseService::~DatabaseService() { Shutdown(); }

std::filesystem::path DatabaseService::GetBackupPath(const std::filesystem::path& path) {
    return path.parent_path() / ("_" + path.filename().string());
}

// Loading ----------------------------------------------------------------------------------------

bool DatabaseService::Load() {
    const bool created = LoadSave();
    RefreshTexts();
    return created;
}

bool DatabaseService::LoadSave() {
    if (!encryption_) {
        logger.Error("There is no key material for the save files: the save in {0} is left as it is, and "
                     "nothing is written this session",
                     folder_.string());
        CreateFromTemplate();
        writable_ = false;
        return true;
    }
    if (VerifyFile()) {
        if (LoadData()) return false;
        Debug("Load data failed");
    }
    const bool keptAside = MoveAside();
    const bool created = CreateFromTemplate();
    writable_ = keptAside && created;
    if (!writable_) return true;
    Update(*versionDoc_);
    Update(*playerDoc_);
    Update(*inventoryDoc_);
    Update(*stateDoc_);
    return true;
}

// Each of the four documents must be there, or at least its backup.
bool DatabaseService::VerifyFile() const {
    for (const Kind kind : {kVersion, kPlayer, kInventory, kState}) {
        const std::filesystem::path& path = paths_[kind];
        if (!files_.Exists(path) && !files_.Exists(GetBackupPath(path))) {
            Debug("File {0} not exist", path.string());
            return false;
        }
    }
    return true;
}

bool DatabaseService::LoadData() {
    try {
        std::shared_ptr<Version> version = LoadFromJson<Version>(VersionDocPath());
        if (!version) return false;
        if (version->saveVersion != Version::CurrentVersion) {
            if (!gameSaveManager_.Knows(version->saveVersion)) {
                logger.Error("Invalid save version {0}, path = {1}", version->saveVersion, VersionDocPath().string());
                return false;
            }
            versionDoc_ = std::move(version);
            SetMetadata(*LoadMetadata());
            return UpgradeSave();
        }
        std::shared_ptr<Player> player = LoadFromJson<Player>(PlayerDocPath());
        std::shared_ptr<Inventory> inventory = LoadFromJson<Inventory>(InventoryDocPath());
        std::shared_ptr<State> state = LoadFromJson<State>(StateDocPath());
        if (!player || !inventory || !state) return false;
        SetMetadata(*LoadMetadata());
        versionDoc_ = std::move(version);
        SetDocuments(std::move(player), std::move(inventory), std::move(state));
        return true;
    } catch (const std::exception& error) {
        logger.Error(error);
        logger.Warn("Save file corrupted");
        return false;
    }
}

std::unique_ptr<Metadata> DatabaseService::LoadMetadata() const {
    if (auto metadata = LoadFromJson<Metadata>(MetadataDocPath())) return metadata;
    logger.Warn("File {0} and its backup could not be read; the write counters start again from 0",
                MetadataDocPath().string());
    return std::make_unique<Metadata>();
}

bool DatabaseService::UpgradeSave() {
    Debug("UpgradeSave");
    if (!gameSaveManager_.UpdateSave(versionDoc_->saveVersion)) return false;
    versionDoc_->saveVersion = Version::CurrentVersion;
    Update(*versionDoc_);
    Update(*playerDoc_);
    Update(*inventoryDoc_);
    Update(*stateDoc_);
    return true;
}

void DatabaseService::SetDocuments(std::shared_ptr<Player> player, std::shared_ptr<Inventory> inventory,
                                   std::shared_ptr<State> state) {
    playerDoc_ = std::move(player);
    inventoryDoc_ = std::move(inventory);
    stateDoc_ = std::move(state);
}

bool DatabaseService::MoveAside() const {
    std::vector<std::filesystem::path> present;
    for (const std::filesystem::path& file : paths_) {
        for (const std::filesystem::path& copy : {file, GetBackupPath(file)}) {
            if (files_.Exists(copy)) present.push_back(copy);
            for (std::filesystem::path& temporary : files_.TemporariesOf(copy)) present.push_back(std::move(temporary));
        }
    }
    if (present.empty()) return true;

    const std::filesystem::path aside = AsideFolder();
    bool moved = static_cast<bool>(files_.MakeFolders(aside));
    for (const std::filesystem::path& file : present) {
        if (!moved) break;
        if (const auto status = files_.Move(file, aside / file.filename()); !status) {
            logger.Error(status.Message());
            moved = false;
        }
    }
    if (moved) {
        logger.Error("The save could not be loaded; its files were moved to {0}", aside.string());
    } else {
        logger.Error("The save could not be loaded, and its files could not all be moved to {0}; nothing is "
                     "written this session, so none of them is written over",
                     aside.string());
    }
    return moved;
}

void DatabaseService::LogBackupLoaded(const std::filesystem::path& path) {
    logger.Warn("File {0} could not be loaded; its backup {1} was loaded instead", path.string(),
                GetBackupPath(path).string());
}

std::filesystem::path DatabaseService::AsideFolder() const {
    const std::string stamp = engine::DateTime::Now().ToString("yyyyMMdd-HHmmss");
    return files_.UnusedPath(folder_, AsideFolderPrefix + stamp, "");
}

bool DatabaseService::CreateFromTemplate() {
    Debug("Create new save files.");
    newUserData_ = data_.Load<NewUserData>(NewUserDataPath);
    std::unique_ptr<NewUserData> copy;
    if (newUserData_) copy = JsonExtension::Clone(*newUserData_);
    if (!copy) {
        logger.Error("The new-player template {0} could not be loaded; the new save is not written this session",
                     NewUserDataPath);
        copy = std::make_unique<NewUserData>();
    }
    if (copy->version->saveVersion != Version::CurrentVersion) {
        logger.Warn("The new-player template holds save version {0}; the new save is at {1}",
                    copy->version->saveVersion, Version::CurrentVersion);
        copy->version->saveVersion = Version::CurrentVersion;
    }
    versionDoc_ = std::move(copy->version);
    SetDocuments(std::move(copy->player), std::move(copy->inventory), std::move(copy->state));
    SetMetadata(Metadata());
    return newUserData_ != nullptr;
}

void DatabaseService::SetMetadata(const Metadata& metadata) {
    const std::lock_guard lock(mutex_);
    metadataDoc_ = metadata;
}

// Writing ----------------------------------------------------------------------------------------

void DatabaseService::Update(const Player& player) { Flag(kPlayer, playerDoc_.get(), player.GetType().Name()); }

void DatabaseService::Update(const Inventory& inventory) {
    Flag(kInventory, inventoryDoc_.get(), inventory.GetType().Name());
}

void DatabaseService::Update(const State& state) { Flag(kState, stateDoc_.get(), state.GetType().Name()); }

void DatabaseService::Update(const Version& version) {
    Flag(kVersion, versionDoc_.get(), version.GetType().Name());
}

void DatabaseService::Flag(Kind kind, const engine::Object* document, std::string_view typeName) {
    Debug("Update {0}", typeName);
    if (shutDown_) {
        logger.Error("Update {0} after Shutdown: the change is not saved", typeName);
        return;
    }
    if (Snapshot(kind, document)) worker_.DoWork();
}

bool DatabaseService::Snapshot(Kind kind, const engine::Object* document) {
    if (!writable_) return false;
    if (!document) {
        logger.Error("File {0} is not saved: there is no document before Load", paths_[kind].string());
        return false;
    }
    if (!Refresh(kind, document)) {
        logger.Error("File {0} is not saved: the document has no JSON form", paths_[kind].string());
        return false;
    }
    const std::lock_guard lock(mutex_);
    pending_[kind].flagged = true;
    return true;
}

bool DatabaseService::Refresh(Kind kind, const engine::Object* document) {
    try {
        pending_[kind].text.Refresh(*document);
        return true;
    } catch (const std::exception& error) {
        logger.Error(error);
        return false;
    }
}

void DatabaseService::RefreshTexts() {
    const std::array<const engine::Object*, kDocumentKinds> documents = {playerDoc_.get(), inventoryDoc_.get(),
                                                                         stateDoc_.get(), versionDoc_.get()};
    for (int kind = 0; kind < kDocumentKinds; ++kind) {
        if (documents[kind]) Refresh(static_cast<Kind>(kind), documents[kind]);
    }
}

CloudDocumentPackage DatabaseService::CreateDocumentPackage() const {
    CloudDocumentPackage package;
    FillCloudDocument(kPlayer, package.player);
    FillCloudDocument(kInventory, package.inventory);
    FillCloudDocument(kState, package.state);
    FillCloudDocument(kVersion, package.version);
    return package;
}

void DatabaseService::FillCloudDocument(Kind kind, CloudDocument& document) const {
    document.data = pending_[kind].text.Text();
    document.hash = HashUtility::GetMD5Hash(document.data);
    const std::lock_guard lock(mutex_);
    document.docVersion = CounterIn(metadataDoc_, kind);
}

void DatabaseService::UpdateAll() {
    if (!writable_) return;
    Snapshot(kPlayer, playerDoc_.get());
    Snapshot(kInventory, inventoryDoc_.get());
    Snapshot(kState, stateDoc_.get());
    Snapshot(kVersion, versionDoc_.get());
    SaveDocuments();
}

void DatabaseService::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    worker_.Stop();
    worker_.Join();
    const std::lock_guard lock(mutex_);
    for (int kind = 0; kind < kDocumentKinds; ++kind) {
        if (pending_[kind].flagged) logger.Error("File {0} is not saved: its writes failed until quit", paths_[kind].string());
    }
}

bool DatabaseService::SaveDocuments() {
    const std::lock_guard pass(passMutex_);
    const auto started = std::chrono::steady_clock::now();
    bool succeeded = true;
    for (int kind = 0; kind < kDocumentKinds; ++kind) {
        {
            const std::lock_guard lock(mutex_);
            if (!pending_[kind].flagged) continue;
            pending_[kind].flagged = false;
        }
        // The text of the latest Update, which an Update during the write only makes newer.
        const bool written = SaveToJson(pending_[kind].text.Text(), paths_[kind]);
        const std::lock_guard lock(mutex_);
        if (written) {
            ++Counter(static_cast<Kind>(kind));
        } else {
            succeeded = false;
            pending_[kind].flagged = true;
        }
    }
    std::string metadata;
    {
        const std::lock_guard lock(mutex_);
        metadata = SaveHelper::ToJson(metadataDoc_);
    }
    if (!SaveToJson(metadata, MetadataDocPath())) succeeded = false;
    if (enableDebug.load(std::memory_order_relaxed)) {
        const std::chrono::duration<double, std::milli> cost = std::chrono::steady_clock::now() - started;
        logger.Debug("SaveDocuments cost: {0}ms", cost.count());
    }
    return succeeded;
}

int32_t& DatabaseService::Counter(Kind kind) { return CounterIn(metadataDoc_, kind); }

bool DatabaseService::SaveToJson(const std::string& json, const std::filesystem::path& path) const {
    if (!encryption_) return false;
    try {
        if (!CopyToBackup(path)) return false;
        const std::string sealed = SaveHelper::Seal(json, *encryption_);
        if (const auto status = files_.WriteAtomically(path, sealed); !status) {
            logger.Error("File {0} is not saved yet: {1}", path.string(), status.Message());
            return false;
        }
        // A file written only once (Version.json) is never left without a second copy.
        const std::filesystem::path backup = GetBackupPath(path);
        if (!files_.Exists(backup)) {
            if (const auto status = files_.WriteAtomically(backup, sealed); !status) logger.Warn(status.Message());
        }
        return true;
    } catch (const std::exception& error) {
        logger.Error(error);
        logger.Error("File {0} is not saved yet", path.string());
        return false;
    }
}

// The backup keeps the last good content: a file that fails its check does not replace it.
bool DatabaseService::CopyToBackup(const std::filesystem::path& path) const {
    if (!files_.Exists(path)) return true;
    const std::filesystem::path backup = GetBackupPath(path);
    const auto current = files_.ReadFile(path);
    if (!current) {
        logger.Error("File {0} is not saved yet: its backup cannot be made: {1}", path.string(), current.Message());
        return false;
    }
    if (!SaveHelper::Verify(current.Value(), *encryption_)) {
        logger.Warn("File {0} fails its check, so it does not replace the backup {1}", path.string(), backup.string());
        return true;
    }
    if (const auto status = files_.WriteAtomically(backup, current.Value()); !status) {
        logger.Error("File {0} is not saved yet: its backup cannot be made: {1}", path.string(), status.Message());
        return false;
    }
    return true;
}

}  // namespace Vantor::Quillan
