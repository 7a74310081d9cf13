#pragma once
// WorkChatData: a hint of work. Same members as TravelData.

#include "data/tables/activities/TravelData.h"

namespace Vantor::Quillan {

class WorkChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(WorkChatData, engine::Object, QUILLAN_TRAVEL_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
