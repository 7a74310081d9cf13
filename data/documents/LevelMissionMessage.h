#pragma once
// One achievement's progress, under the achievement id: the level reached and the value toward
// the next; the save provides these, no rule changes them.

#include <cstdint>

#include "data/documents/IMissionMessage.h"
#include "data/documents/MissionState.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_LEVEL_MISSION_MESSAGE(X)                       \
    X(Field, MissionID, 0, Json, int32_t)                      \
    X(Field, Level, 1, Json, int32_t)                          \
    X(Field, CurrentValue, 2, Json, int32_t)                   \
    X(Field, State, 3, Json, ::Vantor::Quillan::MissionState)

// The generated accessors implement IMissionMessage without saying override.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
class LevelMissionMessage final : public Vantor::MessageRecord, public IMissionMessage {
    VANTOR_RECORD(LevelMissionMessage, QUILLAN_LEVEL_MISSION_MESSAGE)
};
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

}  // namespace Vantor::Quillan
