/*
 * Holds the scene members that need the complete SceneObject type.
 */
#include "engine/scene/Scene.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"

namespace engine {

Scene::Scene(SceneRuntime& runtime, std::string name, bool persistent)
    : runtime_(&runtime), name_(std::move(name)), persistent_(persistent) {}

Scene::~Scene() = default;

SceneObject& Scene::RootAt(size_t index) const {
    if (index >= roots_.size()) throw ArgumentError(Format("scene '{0}' has no root {1}", name_, index));
    return *roots_[index];
}

}  // namespace engine
