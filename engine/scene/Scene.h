#pragma once
// Scene: a named set of root objects, owned by the SceneRuntime. Loading a scene adds one,
// unloading removes it with its objects; objects kept across loads live in its persistent scene.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneRuntime;
class SceneObject;

class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    bool IsPersistent() const { return persistent_; }
    bool IsUnloading() const { return unloading_; }
    SceneRuntime& GetRuntime() const { return *runtime_; }

    size_t RootCount() const { return roots_.size(); }
    SceneObject& RootAt(size_t index) const;

private:
    friend class SceneRuntime;
    friend class SceneObject;
    Scene(SceneRuntime& runtime, std::string name, bool persistent);

    SceneRuntime* runtime_;
    std::string name_;
    bool persistent_;
    bool unloading_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
