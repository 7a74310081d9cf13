#pragma once
// PhysicsBody: the stand-in for a rigid body on a widget. It is kinematic (moved by code alone,
// no force acts) or dynamic, asleep or awake; nothing collides and nothing falls. The one force
// it knows is torque: torque added to a dynamic, awake body speeds up its spin, each frame by the
// torque times the frame's game seconds (unit inertia), and the spin turns Angle about the z axis.
// Making a body kinematic stops its spin and puts it to sleep. Scene field: isKinematic.

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsBody final : public Component {
    ENGINE_OBJECT(PhysicsBody, Component)
public:
    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool IsAwake() const { return awake_; }
    void WakeUp();

    // Ignored while kinematic or asleep.
    void AddTorque(Vector3 torque);

    // Radians a second about each axis.
    Vector3 Spin() const { return spin_; }
    // Radians turned about z so far.
    double Angle() const { return angle_; }

protected:
    void OnFrame() override;

private:
    static void Describe(TypeBuilder<PhysicsBody>& t);

    bool kinematic_ = false;
    bool awake_ = false;
    Vector3 torque_;
    Vector3 spin_;
    double angle_ = 0;
};

}  // namespace engine
