#pragma once
// ParticleHelper: starts and stops a particle effect in one fixed order, so that a restarted
// effect never shows the particles of its last run: PlayFx makes the effect's object active,
// clears the effect and plays it; StopFx makes the object inactive, clears the effect and stops
// it. The object forms act on the ParticleEmitter of the object itself. A null argument, or an
// object without an emitter, is left alone.

#include "engine/scene/SceneObject.h"
#include "engine/widgets/ParticleEmitter.h"

namespace Vantor {

class ParticleHelper {
public:
    ParticleHelper() = delete;

    static void PlayFx(engine::ParticleEmitter* particle);
    static void PlayFx(engine::SceneObject* object);
    static void StopFx(engine::ParticleEmitter* particle);
    static void StopFx(engine::SceneObject* object);
};

}  // namespace Vantor
