#pragma once
// CloudStorageService: keeps a copy of the save documents on the remote account server. In full
// mode a pass uploads the four documents whole; once the server holds a known copy (a successful
// reply), a pass sends JSON Patch texts from the server's copy to the local documents, each with
// the MD5 digest of what the server holds after applying it, and sends nothing when no document
// changed. A rejected patch makes the next pass a full upload; the third failed upload in a row
// turns EnableSync off, the caller's signal to stop calling Sync.
//
//     service.Initialize(serverPackage, CloudStorageService::SyncMode::Diff);
//     service.Sync();                         // one pass on the service's worker
//     ...                                     // the reply, on the main thread:
//     service.OnReplySyncCloudDocument(result);
//     service.Shutdown();
//
// Threads: a pass runs on the service's own worker. It reads the documents only as the save
// service's texts (DatabaseService::CreateDocumentPackage) and hands the request to the main
// thread (MainThreadQueue), which sends it. A reply and a pass exclude each other, so a reply
// never lands while a pass is building the next package. Everything else is main thread.
//
// While the service exists, the account protocol's ReplyUploadCloudDocument and
// ReplySyncCloudDocument (ClientNetworkService::Instance()) reach the reply handlers; only a remote
// server raises them.
//
// The reader of patches (ApplyPatch) takes server or network text: it parses through the JSON
// layer's limits, accepts only the operations the diff writes (add, remove, replace, test) and
// never throws on bad input.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "data/common/CloudStorageResult.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/thread/MainThreadQueue.h"
#include "framework/time/Timer.h"
#include "services/save/CloudDocumentPackage.h"
#include "services/save/CloudPatchPackage.h"
#include "services/save/WorkerThread.h"

namespace Vantor::Quillan {

class CloudStorageService : public engine::Component {
    ENGINE_OBJECT(CloudStorageService, engine::Component)
public:
    enum class SyncMode : int32_t { Full = 0, Diff = 1 };

    // What a pass reads and where its requests go; the game's own unless a test sets others.
    struct Parts {
        // DatabaseService::Instance().CreateDocumentPackage(); called on the worker.
        std::function<CloudDocumentPackage()> documents;
        // UploadCloudDocument and SyncCloudDocument of the account protocol's server service;
        // called on the main thread. The packages are not changed after.
        std::function<void(std::shared_ptr<CloudDocumentPackage>)> upload;
        std::function<void(std::shared_ptr<CloudPatchPackage>)> sync;
        engine::MainThreadQueue* mainThread = nullptr;  // MainThreadQueue::Instance()
    };

    // Scene settings.
    float syncPeriod = 60;
    int32_t uploadRetry = 2;
    bool enableDebug = true;

    // The registered one, else the first in the loaded scenes; logs when there is none.
    static CloudStorageService* Instance();

    void SetParts(Parts parts);

    void Initialize(const CloudDocumentPackage& serverPackage, SyncMode mode);
    void Shutdown();
    // One pass on the worker; before Initialize only an error.
    void Sync();

    void OnReplySyncCloudDocument(CloudStorageResult result);
    void OnReplyUploadCloudDocument(CloudStorageResult result);

    bool EnableSync() const;
    void SetEnableSync(bool enable);
    bool Initialized() const;
    SyncMode Mode() const;
    // Copies, under the pass's lock.
    CloudDocumentPackage ServerPackage() const;
    CloudDocumentPackage LocalPackage() const;

    // The patches from the server package to the local one; the local documents that differ take
    // the patched text and its digest.
    CloudPatchPackage CreatePatch();
    static void CalculatePatch(const CloudDocument& source, CloudDocument& target, CloudPatch& patch);
    static bool CheckChanged(const CloudPatchPackage& package);
    static bool CheckChanged(const CloudPatch& patch);
    static std::string FormatString(std::string str);
    // The source text with the patch applied, as the server computes it, when the patch reads,
    // applies and yields its digest; none otherwise. An empty diff gives the source unchanged.
    static std::optional<std::string> ApplyPatch(std::string_view sourceJson, const CloudPatch& patch);

    // The worker, for tests (WaitUntilIdle); null before Initialize.
    WorkerThread* Worker() { return worker_.get(); }

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<CloudStorageService>& t);

    bool DoSyncToServer();
    // Builds what this pass sends; null when nothing is to be sent.
    std::function<void()> PreparePass(bool& changed, SyncMode& mode);
    static CloudPatchPackage CreatePatch(const CloudDocumentPackage& server, CloudDocumentPackage& local);
    void Post(std::function<void()> send);
    void Upload(const std::shared_ptr<CloudDocumentPackage>& package) const;
    void Send(const std::shared_ptr<CloudPatchPackage>& patch) const;
    CloudDocumentPackage Documents() const;

    Parts parts_;
    Vantor::Timer timer_;

    // Shared by the pass and the replies, under mutex_.
    mutable std::mutex mutex_;
    std::shared_ptr<CloudDocumentPackage> serverPackage_ = std::make_shared<CloudDocumentPackage>();
    std::shared_ptr<CloudDocumentPackage> localPackage_ = std::make_shared<CloudDocumentPackage>();
    SyncMode syncMode_ = SyncMode::Full;
    bool initialized_ = false;
    bool enableSync_ = false;
    int32_t uploadCounter_ = 0;

    // Sends posted before Shutdown check it, so none goes out after.
    std::shared_ptr<std::atomic<bool>> sending_ = std::make_shared<std::atomic<bool>>(false);
    engine::SubscriptionHandle uploadReply_;
    engine::SubscriptionHandle syncReply_;
    std::unique_ptr<WorkerThread> worker_;
};

ENGINE_ENUM(CloudStorageService::SyncMode, Full, Diff)

}  // namespace Vantor::Quillan
