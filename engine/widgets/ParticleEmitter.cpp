/*
 * Registers the emitter's fields and adds to its particle count; playing and particleCount are
 * given a getter only.
 */
#include "engine/widgets/ParticleEmitter.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(ParticleEmitter)

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& t) {
    t.Property("emission", &ParticleEmitter::Emission, &ParticleEmitter::SetEmission);
    t.Property("playing", &ParticleEmitter::IsPlaying);
    t.Property("particleCount", &ParticleEmitter::ParticleCount);
}

void ParticleEmitter::Emit(int32_t count) {
    // Without the check a negative count would take live particles away.
    if (count > 0) particles_ += count;
}

}  // namespace engine
