#include "services/save/CloudStorageService.h"

#include <chrono>
#include <exception>
#include <utility>

#include "engine/core/TypeBuilder.h"
#include "engine/core/Value.h"
#include "engine/text/ValueFormat.h"
#include "framework/json/Json.h"
#include "framework/json/JsonExtension.h"
#include "framework/log/EngineLogger.h"
#include "framework/utility/HashUtility.h"
#include "framework/utility/SceneInstance.h"
#include "services/account/ClientNetworkService.h"
#include "services/save/DatabaseService.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.CloudStorageService"};

SceneInstance<CloudStorageService>& Registered() {
    static SceneInstance<CloudStorageService> instance{engine::LogSeverity::Error,
                                                       "Can not find CloudStorageService instance"};
    return instance;
}

std::string Dump(const JsonNode& node) { return JsonExtension::Dump(node, JsonFormatting::None); }

// A document's text as a tree; an empty or unreadable one (a server copy is outside input) is null,
// so the diff replaces it whole.
JsonNode ReadOrNull(const std::string& text) {
    if (text.empty()) return nullptr;
    try {
        return JsonExtension::FromJson(text);
    } catch (const std::exception& error) {
        logger.Warn("A cloud document does not read as JSON ({0}); it is replaced whole", error.what());
        return nullptr;
    }
}

// Only what JsonNode::diff writes; copy and move could grow a document without bound.
bool HasOnlyDiffOperations(const JsonNode& diff) {
    if (!diff.is_array()) return false;
    for (const JsonNode& operation : diff) {
        if (!operation.is_object()) return false;
        const auto op = operation.find("op");
        if (op == operation.end() || !op->is_string()) return false;
        const std::string& name = op->get_ref<const std::string&>();
        if (name != "add" && name != "remove" && name != "replace" && name != "test") return false;
    }
    return true;
}

}  // namespace

ENGINE_REGISTER(CloudStorageService)

void CloudStorageService::Describe(engine::TypeBuilder<CloudStorageService>& t) {
    t.Field("syncPeriod", &CloudStorageService::syncPeriod);
    t.Field("uploadRetry", &CloudStorageService::uploadRetry);
    t.Field("enableDebug", &CloudStorageService::enableDebug);
}

CloudStorageService* CloudStorageService::Instance() { return Registered().Get(); }

void CloudStorageService::OnCreated() {
    Registered().Set(this);
    timer_.SetDuration(syncPeriod);
    ClientNetworkService& account = ClientNetworkService::Instance();
    uploadReply_ = account.ReplyUploadCloudDocumentEvent().Subscribe(
        [this](CloudStorageResult result) { OnReplyUploadCloudDocument(result); });
    syncReply_ = account.ReplySyncCloudDocumentEvent().Subscribe(
        [this](CloudStorageResult result) { OnReplySyncCloudDocument(result); });
}

void CloudStorageService::OnDisabled() { Registered().Clear(this); }

void CloudStorageService::OnDestroyed() {
    ClientNetworkService& account = ClientNetworkService::Instance();
    account.ReplyUploadCloudDocumentEvent().Unsubscribe(uploadReply_);
    account.ReplySyncCloudDocumentEvent().Unsubscribe(syncReply_);
    Shutdown();
}

void CloudStorageService::SetParts(Parts parts) { parts_ = std::move(parts); }

void CloudStorageService::Initialize(const CloudDocumentPackage& serverPackage, SyncMode mode) {
    if (worker_) Shutdown();
    {
        const std::lock_guard lock(mutex_);
        serverPackage_ = JsonExtension::Clone(serverPackage);
        syncMode_ = mode;
        initialized_ = true;
        enableSync_ = true;
    }
    *sending_ = true;
    worker_ = std::make_unique<WorkerThread>([this] { return DoSyncToServer(); });
    worker_->Start();
}

void CloudStorageService::Shutdown() {
    *sending_ = false;
    if (worker_) {
        worker_->Stop();
        worker_->Join();
        worker_.reset();
    }
    const std::lock_guard lock(mutex_);
    initialized_ = false;
    enableSync_ = false;
    serverPackage_ = std::make_shared<CloudDocumentPackage>();
    localPackage_ = std::make_shared<CloudDocumentPackage>();
}

void CloudStorageService::Sync() {
    if (!Initialized() || !worker_) {
        logger.Error("CloudStorageService is not initialized.");
        return;
    }
    worker_->DoWork();
}

bool CloudStorageService::DoSyncToServer() {
    const auto started = std::chrono::steady_clock::now();
    bool changed = false;
    SyncMode mode = SyncMode::Full;
    if (std::function<void()> send = PreparePass(changed, mode)) Post(std::move(send));
    if (enableDebug) {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - started;
        logger.Info("SyncToServer, elapsed={0}ms, mode={1}, changed={2}", elapsed.count(), engine::Value(mode),
                    changed);
    }
    return true;
}

std::function<void()> CloudStorageService::PreparePass(bool& changed, SyncMode& mode) {
    CloudDocumentPackage documents = Documents();
    const std::lock_guard lock(mutex_);
    localPackage_ = std::make_shared<CloudDocumentPackage>(std::move(documents));
    mode = syncMode_;
    if (syncMode_ == SyncMode::Full) {
        changed = true;
        return [this, package = localPackage_] { Upload(package); };
    }
    auto patch = std::make_shared<CloudPatchPackage>(CreatePatch(*serverPackage_, *localPackage_));
    changed = CheckChanged(*patch);
    if (!changed) return nullptr;
    return [this, patch] { Send(patch); };
}

void CloudStorageService::Upload(const std::shared_ptr<CloudDocumentPackage>& package) const {
    if (parts_.upload) {
        parts_.upload(package);
    } else if (const auto& server = ClientNetworkService::ServerService()) {
        server->UploadCloudDocument(package);
    } else {
        logger.Warn("UploadCloudDocument is not sent: there is no account connection");
    }
}

void CloudStorageService::Send(const std::shared_ptr<CloudPatchPackage>& patch) const {
    if (parts_.sync) {
        parts_.sync(patch);
    } else if (const auto& server = ClientNetworkService::ServerService()) {
        server->SyncCloudDocument(patch);
    } else {
        logger.Warn("SyncCloudDocument is not sent: there is no account connection");
    }
}

void CloudStorageService::Post(std::function<void()> send) {
    engine::MainThreadQueue& queue = parts_.mainThread ? *parts_.mainThread : engine::MainThreadQueue::Instance();
    queue.Post([sending = sending_, send = std::move(send)] {
        if (*sending) send();
    });
}

CloudDocumentPackage CloudStorageService::Documents() const {
    if (parts_.documents) return parts_.documents();
    return DatabaseService::Instance().CreateDocumentPackage();
}

void CloudStorageService::OnReplySyncCloudDocument(CloudStorageResult result) {
    const std::lock_guard lock(mutex_);
    if (result == CloudStorageResult::Success) {
        syncMode_ = SyncMode::Diff;
        serverPackage_ = localPackage_;
        return;
    }
    logger.Error("OnReplySyncCloudDocument, result={0}", engine::Value(result));
    syncMode_ = SyncMode::Full;
}

void CloudStorageService::OnReplyUploadCloudDocument(CloudStorageResult result) {
    const std::lock_guard lock(mutex_);
    if (result == CloudStorageResult::Success) {
        uploadCounter_ = 0;
        syncMode_ = SyncMode::Diff;
        serverPackage_ = localPackage_;
        return;
    }
    logger.Error("OnReplyUploadCloudDocument, result={0}", engine::Value(result));
    if (uploadCounter_ < uploadRetry) {
        ++uploadCounter_;
    } else {
        enableSync_ = false;
    }
}

bool CloudStorageService::EnableSync() const {
    const std::lock_guard lock(mutex_);
    return enableSync_;
}

void CloudStorageService::SetEnableSync(bool enable) {
    const std::lock_guard lock(mutex_);
    enableSync_ = enable;
}

bool CloudStorageService::Initialized() const {
    const std::lock_guard lock(mutex_);
    return initialized_;
}

CloudStorageService::SyncMode CloudStorageService::Mode() const {
    const std::lock_guard lock(mutex_);
    return syncMode_;
}

CloudDocumentPackage CloudStorageService::ServerPackage() const {
    const std::lock_guard lock(mutex_);
    return *JsonExtension::Clone(*serverPackage_);
}

CloudDocumentPackage CloudStorageService::LocalPackage() const {
    const std::lock_guard lock(mutex_);
    return *JsonExtension::Clone(*localPackage_);
}

CloudPatchPackage CloudStorageService::CreatePatch() {
    const std::lock_guard lock(mutex_);
    return CreatePatch(*serverPackage_, *localPackage_);
}

CloudPatchPackage CloudStorageService::CreatePatch(const CloudDocumentPackage& server, CloudDocumentPackage& local) {
    CloudPatchPackage patch;
    CalculatePatch(server.player, local.player, patch.player);
    CalculatePatch(server.inventory, local.inventory, patch.inventory);
    CalculatePatch(server.state, local.state, patch.state);
    CalculatePatch(server.version, local.version, patch.version);
    return patch;
}

void CloudStorageService::CalculatePatch(const CloudDocument& source, CloudDocument& target, CloudPatch& patch) {
    patch.sourceDocVersion = source.docVersion;
    patch.targetDocVersion = target.docVersion;
    const JsonNode from = ReadOrNull(source.data);
    const JsonNode diff = JsonNode::diff(from, ReadOrNull(target.data));
    if (diff.empty()) return;
    std::string patched = FormatString(Dump(from.patch(diff)));
    target.hash = HashUtility::GetMD5Hash(patched);
    target.data = std::move(patched);
    patch.hash = target.hash;
    patch.diff = Dump(diff);
}

bool CloudStorageService::CheckChanged(const CloudPatchPackage& package) {
    // Every patch is looked at, as the server would.
    const bool player = CheckChanged(package.player);
    const bool inventory = CheckChanged(package.inventory);
    const bool state = CheckChanged(package.state);
    const bool version = CheckChanged(package.version);
    return player || inventory || state || version;
}

bool CloudStorageService::CheckChanged(const CloudPatch& patch) {
    return patch.sourceDocVersion != patch.targetDocVersion || !patch.diff.empty();
}

std::string CloudStorageService::FormatString(std::string str) {
    std::string out;
    out.reserve(str.size());
    for (size_t i = 0; i < str.size(); ++i) {
        if (str[i] == '\r' && i + 1 < str.size() && str[i + 1] == '\n') continue;
        out += str[i];
    }
    return out;
}

std::optional<std::string> CloudStorageService::ApplyPatch(std::string_view sourceJson, const CloudPatch& patch) {
    if (patch.diff.empty()) return std::string(sourceJson);
    try {
        const JsonNode diff = JsonExtension::FromJson(patch.diff);
        if (!HasOnlyDiffOperations(diff)) return std::nullopt;
        const JsonNode source = sourceJson.empty() ? JsonNode() : JsonExtension::FromJson(sourceJson);
        std::string patched = FormatString(Dump(source.patch(diff)));
        if (!HashUtility::VerifyMD5Hash(patched, patch.hash)) return std::nullopt;
        return patched;
    } catch (const std::exception&) {
        // Unreadable JSON, or a patch that does not apply to this source.
        return std::nullopt;
    }
}

}  // namespace Vantor::Quillan
