#pragma once
// StateMessage: the client copy of the state record. Its fourteen dictionaries are observable;
// an applied delta removes and adds entries through their ordinary operations and updates the
// records held in place, so level, advertisement and mission views hear every change. Same
// change-set format as StateMessageEx (StateParts.h).

#include "data/documents/StateParts.h"
#include "framework/binding/ObservableDictionary.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_STATE_MESSAGE(X) QUILLAN_STATE_PARTS(X, Vantor::ObservableDictionary)

class StateMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(StateMessage, QUILLAN_STATE_MESSAGE)
};

}  // namespace Vantor::Quillan
