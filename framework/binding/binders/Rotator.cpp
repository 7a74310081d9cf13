/*
 * Turns an object by a steady speed or to a given angle. The current turn lives in the object's
 * component, not here: OnFrame reads it through Turn, adds a step and stores it through SetTurn.
 */
#include "framework/binding/binders/Rotator.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/Rotation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/binding/BindingUtility.h"

namespace Vantor {

ENGINE_REGISTER(Rotator)

void Rotator::Describe(engine::TypeBuilder<Rotator>& t) {
    t.Field("rotateSpeed", &Rotator::rotateSpeed_);
    t.Field("autoRotate", &Rotator::autoRotate_);
}

void Rotator::OnStarted() {
    // Only reports; OnFrame checks again, so a component added later is still turned.
    if (!HasTurn()) BindingUtility::LogError("Require Rotation Component", Owner());
}

void Rotator::OnFrame() {
    if (!autoRotate_ || !HasTurn()) return;
    const auto seconds = static_cast<float>(GetRuntime().GetTime().Delta());
    // A speed of 90 over 0.02 seconds adds 1.8 degrees. The step is multiplied on the right, which
    // makes it act about the object's own axes.
    SetTurn(Turn() * engine::Quaternion::FromEuler(rotateSpeed_ * seconds));
}

void Rotator::SetRotation(engine::Vector3 rotation) {
    if (HasTurn()) SetTurn(engine::Quaternion::FromEuler(rotation));
}

bool Rotator::HasTurn() const {
    return Owner().Find<engine::WidgetRect>() || Owner().Find<engine::Rotation>();
}

// Call only after HasTurn returned true, since the Rotation is used without a null check.
engine::Quaternion Rotator::Turn() const {
    if (const auto* rect = Owner().Find<engine::WidgetRect>()) return rect->Rotation();
    return Owner().Find<engine::Rotation>()->LocalRotation();
}

void Rotator::SetTurn(engine::Quaternion turn) {
    // Normalised, so turns added frame after frame do not drift.
    if (auto* rect = Owner().Find<engine::WidgetRect>()) {
        rect->SetRotation(turn.Normalised());
    } else {
        Owner().Find<engine::Rotation>()->SetLocalRotation(turn);
    }
}

}  // namespace Vantor
