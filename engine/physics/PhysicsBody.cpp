#include "engine/physics/PhysicsBody.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

ENGINE_REGISTER(PhysicsBody)

void PhysicsBody::Describe(TypeBuilder<PhysicsBody>& t) {
    t.Property("isKinematic", &PhysicsBody::IsKinematic, &PhysicsBody::SetKinematic);
}

void PhysicsBody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (!kinematic_) return;
    awake_ = false;
    torque_ = {};
    spin_ = {};
}

void PhysicsBody::WakeUp() { awake_ = true; }

void PhysicsBody::AddTorque(Vector3 torque) {
    if (kinematic_ || !awake_) return;
    torque_ = torque_ + torque;
}

void PhysicsBody::OnFrame() {
    if (kinematic_ || !awake_) return;
    const auto seconds = static_cast<float>(GetRuntime().GetTime().Delta());
    spin_ = spin_ + torque_ * seconds;
    torque_ = {};
    angle_ += spin_.z * seconds;
}

}  // namespace engine
