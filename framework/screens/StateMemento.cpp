/*
 * Registers the two saved values as fields, and copies or empties both together, so a box name
 * does not stay behind without its list.
 */
#include "framework/screens/StateMemento.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(StateMemento)

void StateMemento::Describe(engine::TypeBuilder<StateMemento>& t) {
    t.Field("stateList", &StateMemento::stateList);
    t.Field("messageBox", &StateMemento::messageBox);
}

void StateMemento::Reset() {
    stateList.Clear();
    messageBox.clear();
}

void StateMemento::SetData(const StateMemento& other) {
    // Copying a memento onto itself leaves it as it is.
    if (&other == this) return;
    stateList.Items() = other.stateList.Items();
    messageBox = other.messageBox;
}

}  // namespace Vantor
