#include "framework/screens/ParticleHelper.h"

namespace Vantor {
namespace {

engine::ParticleEmitter* EmitterOf(engine::SceneObject* object) {
    return object ? object->Find<engine::ParticleEmitter>() : nullptr;
}

// The object shown or hidden first, then the last run's particles cleared, then the effect
// played or stopped.
void Switch(engine::ParticleEmitter* particle, bool play) {
    if (!particle) return;
    particle->Owner().SetActiveSelf(play);
    particle->Clear();
    if (play) particle->Play();
    else particle->Stop();
}

}  // namespace

void ParticleHelper::PlayFx(engine::ParticleEmitter* particle) { Switch(particle, true); }

void ParticleHelper::PlayFx(engine::SceneObject* object) { Switch(EmitterOf(object), true); }

void ParticleHelper::StopFx(engine::ParticleEmitter* particle) { Switch(particle, false); }

void ParticleHelper::StopFx(engine::SceneObject* object) { Switch(EmitterOf(object), false); }

}  // namespace Vantor
