/*
 * Gives callers the level scene's settings through a static pointer that creation sets and a
 * search can fill. The pointer and the search flag are shared by all instances.
 */
#include "services/startup/LevelManager.h"

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LevelManager)

engine::Ref<LevelManager> LevelManager::instance_;
bool LevelManager::doOnce_ = false;

void LevelManager::Describe(engine::TypeBuilder<LevelManager>& t) {
    t.Field("levelType", &LevelManager::levelType);
    t.Field("timeRef", &LevelManager::timeRef);
}

LevelManager* LevelManager::Instance() {
    if (!instance_ && !doOnce_) {
        doOnce_ = true;
        const engine::Runtime* runtime = engine::Runtime::Current();
        instance_ = runtime ? runtime->FindInScenes<LevelManager>() : nullptr;
    }
    return instance_.Get();
}

void LevelManager::OnCreated() { instance_ = this; }

// The flag is cleared even when another instance is registered, so once the pointer is empty the
// next Instance call may search again, for example in a newly loaded scene.
void LevelManager::OnDisabled() {
    if (instance_.Get() == this) instance_ = nullptr;
    doOnce_ = false;
}

}  // namespace Vantor::Quillan
