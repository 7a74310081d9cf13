#pragma once
// SceneLoader: loads the scenes of the scene list (SceneList.h) by name into its runtime, which
// owns it (SceneRuntime::GetSceneLoader()).
//
//   engine::Scene* home = runtime.GetSceneLoader().Load("Home");           // at once
//
//   auto loading = runtime.GetSceneLoader().LoadInBackground("Home");     // over frames
//   loading->SetAllowActivation(false);    // held at 0.9 behind a loading screen
//   co_await engine::Until([&] { return loading->Progress() >= 0.9f; });
//   loading->SetAllowActivation(true);     // built and active in the next frame's scene stage
//   co_await engine::Completion(loading);
//
// A scene that cannot be loaded (not in the list, no file, a mistake in the file) is logged as an
// error naming the file, the object and the field; nothing of it stays in the runtime and the
// loaded scenes stay as they were. SceneLoaded is raised once a scene is in: after its components'
// OnCreated and OnEnabled, before their OnStarted.
//
// Background loads move in the frame loop's scene stage, each on its own: in the first stage it
// is read and checked, in that stage or a later one, once activation is allowed, it is built and
// activated. A load started during that stage moves from the next frame. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneLoadMode.h"
#include "engine/scene/SceneLoadOperation.h"

namespace engine {

class Resources;
class SceneRuntime;
class Scene;

class SceneLoader {
public:
    explicit SceneLoader(SceneRuntime& runtime) : runtime_(runtime) {}
    // Loads still under way end as failed.
    ~SceneLoader();
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // Where scene files are read from; Resources::Instance() while none is set.
    void SetResources(Resources* resources) { resources_ = resources; }

    // The loaded scene, or nullptr when it could not be loaded.
    Scene* Load(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
    std::shared_ptr<SceneLoadOperation> LoadInBackground(std::string_view name, SceneLoadMode mode = SceneLoadMode::Single);
    // Unloads the loaded scene of that name at the end of the frame; false, with a warning, when
    // no scene of that name is loaded.
    bool Unload(std::string_view name);
    // Reads and builds the scene as Load does, then removes it with nothing of it having come to
    // life: throws the DecodeError that Load would log (a SceneMistake for a mistake in the file).
    void Check(std::string_view name);

    Event<Scene&, SceneLoadMode>& SceneLoaded() { return loaded_; }

    // The frame loop's scene stage (Runtime::RunFrame).
    void Advance();

private:
    Resources& GetResources() const;
    SceneFile ReadScene(std::string_view name) const;
    // Builds and activates; DecodeError when the file's values do not fit.
    Scene& Install(const SceneFile& file, const std::string& name, SceneLoadMode mode);
    void Announce(Scene& scene, SceneLoadMode mode);
    void Step(SceneLoadOperation& operation);
    void Fail(SceneLoadOperation& operation, const std::string& reason) const;

    SceneRuntime& runtime_;
    Resources* resources_ = nullptr;
    std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
    Event<Scene&, SceneLoadMode> loaded_;
};

}  // namespace engine
