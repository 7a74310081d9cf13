/*
 * Wraps the weather and date lines in one root object with a single list of shared records.
 */
#pragma once
// WeatherAndDateEventDataContainer: the root record of the table "Common/WeatherAndDateEventData".

#include <cstdint>
#include <memory>

#include "data/tables/TableRecord.h"
#include "data/tables/chats/WeatherAndDateEventData.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// The list is the only member, so its row has no trailing backslash. Adding a second row means
// adding one here.
#define QUILLAN_WEATHER_AND_DATE_EVENT_DATA_CONTAINER_MEMBERS(X) \
    X(OptionalList, WeatherAndDateEventDatas, engine::List<std::shared_ptr<::Vantor::Quillan::WeatherAndDateEventData>>)

class WeatherAndDateEventDataContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(WeatherAndDateEventDataContainer, engine::Object, QUILLAN_WEATHER_AND_DATE_EVENT_DATA_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
