#pragma once
// SceneLoadOperation: a scene loading in the background (SceneLoader::LoadInBackground). Routines
// wait on it with co_await engine::Completion(operation); loading screens read Progress().
//
// Progress goes from 0 to 0.9 while the file is read and checked, stays at 0.9 while activation
// is not allowed, and is 1 once the scene is built and active. A load that fails is done without
// reaching 1; Error() says why. Activation is allowed from the start unless the caller holds it.

#include <memory>
#include <optional>
#include <string>

#include "engine/routines/IAsyncOperation.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneLoadMode.h"

namespace engine {

class SceneLoadOperation final : public IAsyncOperation {
public:
    static constexpr float kReadyProgress = 0.9f;

    bool IsDone() const override { return stage_ == Stage::Loaded || stage_ == Stage::Failed; }
    float Progress() const override { return progress_; }

    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }

    const std::string& SceneName() const { return sceneName_; }
    SceneLoadMode Mode() const { return mode_; }
    // Once done: whether the scene was loaded, and if not, why.
    bool Succeeded() const { return stage_ == Stage::Loaded; }
    const std::string& Error() const { return error_; }

private:
    friend class SceneLoader;
    enum class Stage { Reading, Held, Loaded, Failed };

    SceneLoadOperation(std::string sceneName, SceneLoadMode mode) : sceneName_(std::move(sceneName)), mode_(mode) {}

    std::string sceneName_;
    SceneLoadMode mode_;
    Stage stage_ = Stage::Reading;
    float progress_ = 0;
    bool allowActivation_ = true;
    std::optional<SceneFile> file_;
    std::string error_;
};

}  // namespace engine
