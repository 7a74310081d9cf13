#pragma once
// Scene: a named set of root objects, owned by the Runtime. Loading a scene adds one, unloading
// removes it with its objects; objects kept across loads live in the runtime's persistent scene.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;
class SceneObject;

class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    bool IsPersistent() const { return persistent_; }
    bool IsUnloading() const { return unloading_; }
    Runtime& GetRuntime() const { return *runtime_; }

    size_t RootCount() const { return roots_.size(); }
    SceneObject& RootAt(size_t index) const;

private:
    friend class Runtime;
    friend class SceneObject;
    Scene(Runtime& runtime, std::string name, bool persistent);

    Runtime* runtime_;
    std::string name_;
    bool persistent_;
    bool unloading_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
