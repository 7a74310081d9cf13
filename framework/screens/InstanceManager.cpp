/*
 * Publishes the scene fields by name to the engine and defines the static holder behind Instance,
 * which OnCreated sets and OnDestroyed clears.
 */
#include "framework/screens/InstanceManager.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(InstanceManager)

SceneInstance<InstanceManager> InstanceManager::instance_;

void InstanceManager::Describe(engine::TypeBuilder<InstanceManager>& t) {
    t.Field("isMainMenu", &InstanceManager::isMainMenu);
    t.Field("eventSystem", &InstanceManager::eventSystem);
    t.Field("mainMenuAnimator", &InstanceManager::mainMenuAnimator);
    t.Field("mainMenu", &InstanceManager::mainMenu);
    t.Field("levelBegin", &InstanceManager::levelBegin);
    t.Field("preview", &InstanceManager::preview);
}

}  // namespace Vantor
