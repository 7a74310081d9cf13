#pragma once
// Switch: a widget that is on or off (a check box, a toggle). Setting On (from code, a binding or
// a scene) changes it silently; the player's tap, Flip, turns it over and raises Switched with the
// new state, while the switch takes input.

#include "engine/core/Event.h"
#include "engine/widgets/Interactive.h"

namespace engine {

class Switch : public Interactive {
    ENGINE_OBJECT(Switch, Interactive)
public:
    Event<bool> Switched;

    bool On() const { return on_; }
    void SetOn(bool on) { on_ = on; }
    void Flip();

private:
    static void Describe(TypeBuilder<Switch>& t);

    bool on_ = false;
};

}  // namespace engine
