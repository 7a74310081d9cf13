#pragma once
// One level's result, under the level id; the save provides these, no rule changes them.

#include <cstdint>

#include "data/common/LevelStarNumber.h"
#include "data/documents/LevelUnlockState.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_LEVEL_STATE(X)                                            \
    X(Field, LevelID, 0, Json, int32_t)                                   \
    X(Field, BestStarLevel, 1, Json, ::Vantor::Quillan::LevelStarNumber)  \
    X(Field, LastStarLevel, 2, Json, ::Vantor::Quillan::LevelStarNumber)  \
    X(Field, BestScore, 3, Json, int32_t)                                 \
    X(Field, UnlockState, 4, Json, ::Vantor::Quillan::LevelUnlockState)

class LevelState final : public Vantor::MessageRecord {
    VANTOR_RECORD(LevelState, QUILLAN_LEVEL_STATE)
};

}  // namespace Vantor::Quillan
