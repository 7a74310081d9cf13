/*
 * Runs one coroutine that tries at most two bundle sources in turn, the patch server and then the
 * shipped folder, and finishes the task on the first that yields a manifest. Both tries go through
 * InitializeManager, which leaves its outcome in successFlag_ for Initialize to read straight
 * after the await. The remote try is decided from the MasterServer's current configuration, so
 * that has to be in place before StartTask.
 */
#include "services/startup/CheckPatchTask.h"

#include <algorithm>
#include <utility>

#include "engine/core/TypeBuilder.h"
#include "engine/device/Network.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "framework/log/EngineLogger.h"
#include "services/account/MasterServer.h"
#include "services/startup/QuitMessageBox.h"

namespace Vantor::Quillan {
namespace {

constexpr EngineLogger logger{"Vantor.Quillan.CheckPatchTask"};

}  // namespace

ENGINE_REGISTER(CheckPatchTask)

void CheckPatchTask::Describe(engine::TypeBuilder<CheckPatchTask>& t) {
    t.Field("bundleUri", &CheckPatchTask::bundleUri);
    t.Field("currentPatchVersion", &CheckPatchTask::currentPatchVersion);
    t.Field("messageBoxName", &CheckPatchTask::messageBoxName);
    t.Field("enableDebug", &CheckPatchTask::enableDebug);
}

void CheckPatchTask::StartTask() { RunRoutine(Initialize()); }

engine::BundleLoader& CheckPatchTask::Loader() const {
    return parts_.loader ? *parts_.loader : engine::BundleLoader::Instance();
}

// The version has to match an entry exactly: with patchVersions {99, 101} and currentPatchVersion
// 100 the shipped copy is used. CurrentConfig() is dereferenced at once, so a MasterServer has to
// hold a configuration at this point.
bool CheckPatchTask::UsesPatchServer(const MasterServer* server) const {
    if (!server || engine::Network::Reachability() == engine::NetworkReachability::NotReachable) return false;
    const MasterServer::Config& config = *server->CurrentConfig();
    if (!config.enablePatchServer) return false;
    const auto& versions = config.patchVersions;
    return std::find(versions.begin(), versions.end(), currentPatchVersion) != versions.end();
}

engine::Routine CheckPatchTask::Initialize() {
    Loader().SetErrorsOnly(true);
    const std::string shipped =
        parts_.shippedFolder.empty() ? engine::Resources::Instance().Root().string() : parts_.shippedFolder;
    const std::string localPath = engine::Format("{0}/AssetBundles/", shipped);
    MasterServer* server = parts_.server ? parts_.server : MasterServer::Instance();
    if (UsesPatchServer(server)) {
        // With the CDN address "cdn", bundleUri "bundles" and version 100 this gives
        // "cdn/bundles/v100/".
        co_await InitializeManager(
            engine::Format("{0}/{1}/v{2}/", server->CdnUrl(), bundleUri, currentPatchVersion));
        if (successFlag_) {
            OnBundleSuccess();
            co_return;
        }
        if (enableDebug) logger.Info("Failed to download server AssetBundles, use local instead.");
        // Reset between the two tries, so that the second does not start from the state the failed
        // one left in the loader.
        Loader().Reset();
    }
    co_await InitializeManager(localPath);
    if (successFlag_) {
        OnBundleSuccess();
    } else {
        OnLocalBundleFailed();
    }
}

engine::Routine CheckPatchTask::InitializeManager(std::string address) {
    engine::BundleLoader& loader = Loader();
    if (!address.empty()) {
        if (enableDebug) logger.Info("Initialize Manager. url={0}", address);
        loader.SetSource(std::move(address));
    } else {
        if (enableDebug) logger.Info("Initialize Manager with development mode.");
        loader.UseDevelopmentServer();
    }
    // The loader may return no operation; there is then nothing to wait for, and the manifest test
    // below still decides the result.
    if (const std::shared_ptr<engine::IAsyncOperation> loading = loader.Initialize()) {
        co_await engine::Completion(loading);
    }
    // Overwritten by each try, so after a fallback the flag tells about the shipped copy only.
    successFlag_ = loader.HasManifest();
}

void CheckPatchTask::OnBundleSuccess() {
    if (enableDebug) logger.Info("AssetBundle initialized.");
    isDone_ = true;
    progress_ = 1;
}

void CheckPatchTask::OnLocalBundleFailed() {
    if (enableDebug) logger.Info("Failed to load local AssetBundle.");
    QuitMessageBox::Open(messageBoxName, "数据错误", "游戏资源错误\n请重新安装游戏！");
}

}  // namespace Vantor::Quillan
