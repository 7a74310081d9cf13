#pragma once
// Ladder standing of the player. Declared for the protocol; no document holds one.

#include <cstdint>

#include "data/common/LadderTournamentGroup.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_GAME_STATE_MESSAGE(X)                                         \
    X(Field, LadderGroup, 0, Json, ::Vantor::Quillan::LadderTournamentGroup)  \
    X(Field, LadderScore, 1, Json, int64_t)                                   \
    X(Field, PlayerLevel, 2, Json, int32_t)

class GameStateMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(GameStateMessage, QUILLAN_GAME_STATE_MESSAGE)
};

}  // namespace Vantor::Quillan
