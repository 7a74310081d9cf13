#pragma once
// A running outing of the state, under the outing's name as requested (a GoOutType name).

#include <optional>
#include <string>

#include "data/common/GoOutType.h"
#include "engine/time/DateTime.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_TRAVEL_MESSAGE(X)                             \
    X(Field, Name, 0, Json, std::optional<std::string>)       \
    X(Field, StartTime, 1, Json, engine::DateTime)            \
    X(Field, EndTime, 2, Json, engine::DateTime)              \
    X(Field, OutType, 3, Json, ::Vantor::Quillan::GoOutType)  \
    X(Field, GetGift, 4, Json, bool)

class TravelMessage final : public Vantor::MessageRecord {
    VANTOR_RECORD(TravelMessage, QUILLAN_TRAVEL_MESSAGE)
};

}  // namespace Vantor::Quillan
