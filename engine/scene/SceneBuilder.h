#pragma once
// SceneBuilder: makes a runtime scene from a SceneFile, all or nothing.
//
// Build makes the objects and components with the scene held inactive (no component callback
// runs) and sets the fields, references resolved by path in the new scene. A value that does not
// fit its field removes the half-built scene at once and throws DecodeError naming the file, the
// object, the component and the field. Activate then brings the objects to life in tree order, so
// components see their fields from OnCreated on; Discard instead removes the scene with none of it
// having come to life, for a check that the file builds.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneFile.h"

namespace engine {

class Component;
class SceneRuntime;
class Scene;
class SceneObject;

class SceneBuilder {
public:
    SceneBuilder(SceneRuntime& runtime, const SceneFile& file) : runtime_(runtime), file_(file) {}

    Scene& Build(std::string sceneName);
    // Once, after Build: one or the other.
    void Activate();
    void Discard();

private:
    struct Made {
        const SceneFile::ComponentEntry* entry;
        const SceneFile::ObjectEntry* object;
        Component* component;
    };

    void MakeTree(const SceneFile::ObjectEntry& entry, SceneObject& object);
    void SetFields(const Made& made) const;

    SceneRuntime& runtime_;
    const SceneFile& file_;
    Scene* scene_ = nullptr;
    std::vector<std::pair<SceneObject*, bool>> roots_;  // with the active flag they get on activation
    std::vector<Made> made_;
};

}  // namespace engine
