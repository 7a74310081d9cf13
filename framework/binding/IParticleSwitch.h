#pragma once
// IParticleSwitch: the hook through which an object with particle effects is shown and hidden.
// BindingUtility::SetObjectActive calls it, when a component of the object provides it, in place
// of setting the object's active flag: showing restarts the effects, hiding waits for the live
// particles to die out. The component that implements it belongs to the platform widgets.

namespace Vantor {

class IParticleSwitch {
public:
    virtual void SetParticleActive(bool active) = 0;

protected:
    ~IParticleSwitch() = default;
};

}  // namespace Vantor
