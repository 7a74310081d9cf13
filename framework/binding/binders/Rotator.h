#pragma once
// Rotator: turns its object: with autoRotate, by rotateSpeed (degrees a second about x, y and z)
// each frame of game time, about the object's own axes; SetRotation sets the turn outright (Euler
// angles in degrees). The turn is the widget's (its WidgetRect) on a widget, else the Rotation on
// the object. With neither it logs "Require Rotation Component" on its first frame and turns
// nothing. Scene fields: rotateSpeed, autoRotate.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Rotator final : public engine::Component {
    ENGINE_OBJECT(Rotator, engine::Component)
public:
    void SetRotation(engine::Vector3 rotation);

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    static void Describe(engine::TypeBuilder<Rotator>& t);
    // Whether the object has a turn to set.
    bool HasTurn() const;
    engine::Quaternion Turn() const;
    void SetTurn(engine::Quaternion turn);

    engine::Vector3 rotateSpeed_;
    bool autoRotate_ = false;
};

}  // namespace Vantor
