#include "data/documents/State.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(State)

void State::Describe(engine::TypeBuilder<State>& t) {
    t.Property("TutorialState", &State::TutorialState, &State::SetTutorialState);
    t.Property("TutorialFlag", &State::TutorialFlag, &State::SetTutorialFlag);
    QUILLAN_STATE_MESSAGE_EX(QUILLAN_DOCUMENT_PROPERTY)
}

}  // namespace Vantor::Quillan
