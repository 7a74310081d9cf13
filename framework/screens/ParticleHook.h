#pragma once
// ParticleHook: how the layers below the platform widgets show and hide an object that may carry
// particle effects (the widgets' particle switch): showing restarts its effects, hiding lets the
// live particles die out before the object goes. The widgets install it (Hook.h); until then no
// object has effects, and each call only sets the object's active flag, when it differs.
//
//     ParticleHook::Current().SetParticleActive(object, false);

#include "engine/scene/SceneObject.h"
#include "framework/utility/Hook.h"

namespace Vantor {

class ParticleHook : public Hook<ParticleHook> {
public:
    virtual ~ParticleHook() = default;

    // An installed hook calls this default for an object without a particle switch.
    virtual void SetParticleActive(engine::SceneObject& object, bool active);
};

}  // namespace Vantor
