#pragma once
// One mission's progress (avatar, daily and player-level missions), under the mission id; the save
// provides these, no rule changes them.

#include <cstdint>

#include "data/documents/IMissionMessage.h"
#include "data/documents/MissionState.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_MISSION_MESSAGE(X)                             \
    X(Field, MissionID, 0, Json, int32_t)                      \
    X(Field, CurrentValue, 1, Json, int32_t)                   \
    X(Field, State, 2, Json, ::Vantor::Quillan::MissionState)

// The generated accessors implement IMissionMessage without saying override.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
class MissionMessage final : public Vantor::MessageRecord, public IMissionMessage {
    VANTOR_RECORD(MissionMessage, QUILLAN_MISSION_MESSAGE)
};
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

}  // namespace Vantor::Quillan
