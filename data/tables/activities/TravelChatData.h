#pragma once
// TravelChatData: a hint of a travel. Same members as TravelData.

#include "data/tables/activities/TravelData.h"

namespace Vantor::Quillan {

class TravelChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(TravelChatData, engine::Object, QUILLAN_TRAVEL_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
