#pragma once
// StateMessageEx: the state record inside the server's State document, with plain dictionaries
// (StateParts.h). No mask; its change set is the fourteen dictionary deltas.

#include "data/documents/StateParts.h"
#include "engine/core/Dictionary.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_STATE_MESSAGE_EX(X) QUILLAN_STATE_PARTS(X, engine::Dictionary)

class StateMessageEx final : public Vantor::MessageRecord {
    VANTOR_RECORD(StateMessageEx, QUILLAN_STATE_MESSAGE_EX)
};

}  // namespace Vantor::Quillan
