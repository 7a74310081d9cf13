#include "engine/scene/SceneLoader.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneList.h"

namespace engine {

SceneLoader::~SceneLoader() {
    for (const auto& operation : pending_) Fail(*operation, "the runtime went away");
}

Resources& SceneLoader::GetResources() const { return resources_ ? *resources_ : Resources::Instance(); }

Scene* SceneLoader::Load(std::string_view name, SceneLoadMode mode) {
    const std::string sceneName(name);
    Scene* scene = nullptr;
    try {
        const SceneFile file = ReadScene(sceneName);
        scene = &Install(file, sceneName, mode);
    } catch (const std::exception& error) {
        Log::Error("Scene '" + sceneName + "' not loaded: " + error.what());
        return nullptr;
    }
    Announce(*scene, mode);
    return scene;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadInBackground(std::string_view name, SceneLoadMode mode) {
    auto operation = std::shared_ptr<SceneLoadOperation>(new SceneLoadOperation(std::string(name), mode));
    pending_.push_back(operation);
    return operation;
}

bool SceneLoader::Unload(std::string_view name) {
    Scene* scene = runtime_.FindScene(name);
    if (!scene || scene->IsPersistent()) {
        Log::Warning("Scene '" + std::string(name) + "' is not loaded, so it cannot be unloaded");
        return false;
    }
    runtime_.UnloadAtFrameEnd(*scene);
    return true;
}

void SceneLoader::Check(std::string_view name) {
    const SceneFile file = ReadScene(name);
    SceneBuilder builder(runtime_, file);
    builder.Build(std::string(name));
    builder.Discard();
}

void SceneLoader::Advance() {
    // By index, on copies: a SceneLoaded handler may start further loads.
    const size_t count = pending_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<SceneLoadOperation> operation = pending_[i];
        Step(*operation);
    }
    std::erase_if(pending_, [](const auto& operation) { return operation->IsDone(); });
}

void SceneLoader::Step(SceneLoadOperation& operation) {
    using Stage = SceneLoadOperation::Stage;
    try {
        if (operation.stage_ == Stage::Reading) {
            operation.file_.emplace(ReadScene(operation.sceneName_));
            operation.stage_ = Stage::Held;
            operation.progress_ = SceneLoadOperation::kReadyProgress;
        }
        if (operation.stage_ != Stage::Held || !operation.allowActivation_) return;
        Scene& scene = Install(*operation.file_, operation.sceneName_, operation.mode_);
        operation.file_.reset();
        operation.stage_ = Stage::Loaded;
        operation.progress_ = 1;
        Announce(scene, operation.mode_);
    } catch (const std::exception& error) {
        Fail(operation, error.what());
        Log::Error("Scene '" + operation.sceneName_ + "' not loaded: " + operation.error_);
    }
}

void SceneLoader::Fail(SceneLoadOperation& operation, const std::string& reason) const {
    if (operation.IsDone()) return;
    operation.stage_ = SceneLoadOperation::Stage::Failed;
    operation.error_ = reason;
    operation.file_.reset();
}

SceneFile SceneLoader::ReadScene(std::string_view name) const {
    Resources& resources = GetResources();
    const SceneList list = SceneList::Read(resources);
    if (!list.Contains(name)) {
        throw DecodeError("'" + std::string(name) + "' is not in the scene list " + SceneList::kResourcePath + ".json");
    }
    const std::string path = SceneList::ResourcePathOf(name);
    const auto asset = resources.LoadText(path);
    if (!asset) throw DecodeError("its file " + path + ".json is missing under " + resources.Root().string());
    // Read once per load; nothing needs the text after it is parsed.
    resources.Release(path);
    return SceneFile::Parse(asset->Text(), asset->File().string());
}

Scene& SceneLoader::Install(const SceneFile& file, const std::string& name, SceneLoadMode mode) {
    SceneBuilder builder(runtime_, file);
    Scene& scene = builder.Build(name);
    if (mode == SceneLoadMode::Single) {
        // Made active before its objects come to life, so objects they make join the new scene.
        runtime_.SetActiveScene(scene);
        for (size_t i = 0; i < runtime_.SceneCount(); ++i) {
            Scene& other = runtime_.SceneAt(i);
            if (&other != &scene && !other.IsPersistent()) runtime_.UnloadAtFrameEnd(other);
        }
    }
    builder.Activate();
    return scene;
}

void SceneLoader::Announce(Scene& scene, SceneLoadMode mode) {
    try {
        loaded_.Raise(scene, mode);
    } catch (const std::exception& error) {
        Log::Write(LogSeverity::Exception, "A SceneLoaded handler threw: " + std::string(error.what()));
    }
}

}  // namespace engine
