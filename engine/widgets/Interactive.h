#pragma once
// Interactive: the base of widgets the player works (Button, Switch, ValueSlider, ScrollBar,
// OptionPicker, TextInput). While not interactable a widget ignores the player: it raises none of
// the events the player's touches would cause, though its value may still be set.

#include "engine/scene/Component.h"

namespace engine {

class Interactive : public Component {
    ENGINE_OBJECT(Interactive, Component)
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

protected:
    // In effect and interactable: whether the player's input counts.
    bool TakesInput() const { return interactable_ && IsInEffect(); }

private:
    static void Describe(TypeBuilder<Interactive>& t);

    bool interactable_ = true;
};

}  // namespace engine
