/*
 * Describes one weather chat and the conditions attached to it. The weather is text, not an enum,
 * so the compiler does not catch a misspelt name.
 */
#pragma once
// WeatherChatData: a chat about a weather, for some times of day and days of the year.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/DateTimeRange.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// TimeRange and DayRange have the same type, a list of DateTimeRange records. Only the name tells
// times of day from days of the year, and code that swaps them still compiles.
#define QUILLAN_WEATHER_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,               std::optional<std::string>) \
    X(Field, Weather,          std::optional<std::string>) \
    X(OptionalList, TimeRange, engine::List<std::shared_ptr<::Vantor::Quillan::DateTimeRange>>) \
    X(OptionalList, DayRange,  engine::List<std::shared_ptr<::Vantor::Quillan::DateTimeRange>>) \
    X(Field, Title,            std::optional<std::string>) \
    X(Field, NpcType,          ::Vantor::Quillan::ENPCType) \
    X(Field, Weight,           float)

class WeatherChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(WeatherChatData, engine::Object, QUILLAN_WEATHER_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
