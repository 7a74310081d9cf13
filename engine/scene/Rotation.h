#pragma once
// Rotation: how an object shown in depth (a model) is turned within its parent. Scene files
// set it as localEulerAngles, in degrees (Quaternion.h tells the order of the turns).

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Rotation final : public Component {
    ENGINE_OBJECT(Rotation, Component)
public:
    Quaternion LocalRotation() const { return localRotation_; }
    // Kept at length 1, so turns added frame after frame do not drift.
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation.Normalised(); }
    Vector3 LocalEulerAngles() const { return localRotation_.ToEuler(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::FromEuler(degrees); }

private:
    static void Describe(TypeBuilder<Rotation>& t);

    Quaternion localRotation_;
};

}  // namespace engine
