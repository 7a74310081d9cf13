#pragma once
// The activities the story has unlocked, nested in the player record; each turns true once and
// stays.

#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_UNLOCK_GAME_MODEL_MESSAGE(X) \
    X(Field, UnlockedPlay, 0, Json, bool)    \
    X(Field, UnlockedWork, 1, Json, bool)    \
    X(Field, UnlockedTravel, 2, Json, bool)  \
    X(Field, UnlockedLearn, 3, Json, bool)

class UnlockGameModelMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(UnlockGameModelMessage, QUILLAN_UNLOCK_GAME_MODEL_MESSAGE)
};

}  // namespace Vantor::Quillan
