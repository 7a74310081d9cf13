#pragma once
// ParticleEmitter: a particle effect as code sees it: playing or stopped, its emission switched
// on or off, and its live particles, which outlast Stop until Clear takes them away. Sending
// particles out over time and drawing them are a later stage; until then the particles are a
// count that Emit adds to. Scene field: emission.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class ParticleEmitter : public Component {
    ENGINE_OBJECT(ParticleEmitter, Component)
public:
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    // Removes the live particles.
    void Clear() { particles_ = 0; }
    bool IsPlaying() const { return playing_; }

    // Whether it sends out particles while it plays.
    bool Emission() const { return emission_; }
    void SetEmission(bool emission) { emission_ = emission; }

    // Adds live particles at once, played or not; a negative count adds none.
    void Emit(int32_t count);
    int32_t ParticleCount() const { return particles_; }

private:
    static void Describe(TypeBuilder<ParticleEmitter>& t);

    bool playing_ = false;
    bool emission_ = true;
    int32_t particles_ = 0;
};

}  // namespace engine
