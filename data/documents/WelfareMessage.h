#pragma once
// The welfare lottery's counters, nested in the player record.

#include <cstdint>

#include "engine/time/DateTime.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_WELFARE_MESSAGE(X)                     \
    X(Field, DrawTimes, 0, Json, int32_t)              \
    X(Field, DailyRestTimes, 1, Json, int32_t)         \
    X(Field, LastDrawTime, 2, Json, engine::DateTime)

class WelfareMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(WelfareMessage, QUILLAN_WELFARE_MESSAGE)
};

}  // namespace Vantor::Quillan
