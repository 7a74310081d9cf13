#pragma once
// CheckPatchTask: the start-up step that decides where the asset bundles come from and loads
// their manifest. With a network, the patch server on in the downloaded configuration and this
// build's currentPatchVersion among its patchVersions, the bundles come from
// "<cdnUrl>/<bundleUri>/v<version>/", falling back to the copy shipped with the game when that
// fails; otherwise from the shipped copy, "<assets>/AssetBundles/". When the shipped copy fails
// too, the box "数据错误" / "游戏资源错误\n请重新安装游戏！" / "确定" opens (confirming quits) and the
// task never ends, so the start stops here.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/resources/BundleLoader.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "services/startup/ITask.h"

namespace Vantor::Quillan {

class MasterServer;

class CheckPatchTask : public engine::Component, public ITask {
    ENGINE_OBJECT(CheckPatchTask, engine::Component)
public:
    // What the task reads and drives; the game's own unless a test sets others.
    struct Parts {
        engine::BundleLoader* loader = nullptr;  // BundleLoader::Instance()
        MasterServer* server = nullptr;          // MasterServer::Instance()
        std::string shippedFolder;               // Resources::Instance().Root() when empty
    };

    // Scene settings.
    std::string bundleUri;
    int32_t currentPatchVersion = 100;
    std::string messageBoxName;
    bool enableDebug = false;

    void SetParts(Parts parts) { parts_ = std::move(parts); }

    float Progress() const override { return progress_; }
    bool IsDone() const override { return isDone_; }
    void StartTask() override;
    // Whether the last loader initialisation found its manifest.
    bool SuccessFlag() const { return successFlag_; }

private:
    static void Describe(engine::TypeBuilder<CheckPatchTask>& t);

    engine::Routine Initialize();
    // An empty address: the loader's development server.
    engine::Routine InitializeManager(std::string address);
    // Whether this build's patch is on the patch server.
    bool UsesPatchServer(const MasterServer* server) const;
    void OnBundleSuccess();
    void OnLocalBundleFailed();
    engine::BundleLoader& Loader() const;

    Parts parts_;
    float progress_ = 0;
    bool isDone_ = false;
    bool successFlag_ = false;
};

}  // namespace Vantor::Quillan
