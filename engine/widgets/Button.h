#pragma once
// Button: a widget that is pressed and clicked. The pointer routing (or a test) tells it what the
// pointer does on it: Press and Release, with the screen position, raise PointerDown and
// PointerUp; Click, a press released on the button, raises Clicked. Pointer events are raised
// whatever the interactable flag says (a press may start a long press the button does not
// handle); Clicked only while the button takes input.
//
//   button.SubscribeEvent("Clicked", [](std::span<const engine::Value>) { ... });

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/widgets/Interactive.h"

namespace engine {

class Button : public Interactive {
    ENGINE_OBJECT(Button, Interactive)
public:
    Event<> Clicked;
    Event<Vector2> PointerDown;
    Event<Vector2> PointerUp;

    void Press(Vector2 screenPosition);
    void Release(Vector2 screenPosition);
    void Click();

private:
    static void Describe(TypeBuilder<Button>& t);
};

}  // namespace engine
