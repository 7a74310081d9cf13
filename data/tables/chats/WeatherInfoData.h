#pragma once
// WeatherInfoData: a weather name as the weather service writes it and the weather it means.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_WEATHER_INFO_DATA_MEMBERS(X) \
    X(Field, Id,          std::optional<std::string>) \
    X(Field, WeatherName, std::optional<std::string>) \
    X(Field, Weather,     std::optional<std::string>)

class WeatherInfoData final : public engine::Object {
    QUILLAN_TABLE_RECORD(WeatherInfoData, engine::Object, QUILLAN_WEATHER_INFO_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
