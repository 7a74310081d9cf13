#include "engine/widgets/Button.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(Button)

void Button::Describe(TypeBuilder<Button>& t) {
    t.Event("Clicked", &Button::Clicked);
    t.Event("PointerDown", &Button::PointerDown);
    t.Event("PointerUp", &Button::PointerUp);
}

void Button::Press(Vector2 screenPosition) {
    if (IsInEffect()) PointerDown.Raise(screenPosition);
}

void Button::Release(Vector2 screenPosition) {
    if (IsInEffect()) PointerUp.Raise(screenPosition);
}

void Button::Click() {
    if (TakesInput()) Clicked.Raise();
}

}  // namespace engine
