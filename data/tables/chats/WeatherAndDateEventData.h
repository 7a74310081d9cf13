#pragma once
// WeatherAndDateEventData: a line for a weather or a date.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_WEATHER_AND_DATE_EVENT_DATA_MEMBERS(X) \
    X(Field, WeatherOrDate, std::optional<std::string>) \
    X(Field, Dialogue,      std::optional<std::string>)

class WeatherAndDateEventData final : public engine::Object {
    QUILLAN_TABLE_RECORD(WeatherAndDateEventData, engine::Object, QUILLAN_WEATHER_AND_DATE_EVENT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
