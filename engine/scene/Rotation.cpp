/*
 * Registers the component and exposes its turn as Euler angles, not as a quaternion.
 */
#include "engine/scene/Rotation.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(Rotation)

void Rotation::Describe(TypeBuilder<Rotation>& t) {
    t.Property("localEulerAngles", &Rotation::LocalEulerAngles, &Rotation::SetLocalEulerAngles);
}

}  // namespace engine
