/*
 * Default switch: sets the active flag only when it differs.
 */
#include "framework/screens/ParticleHook.h"

namespace Vantor {

void ParticleHook::SetParticleActive(engine::SceneObject& object, bool active) {
    if (object.ActiveSelf() != active) object.SetActiveSelf(active);
}

}  // namespace Vantor
