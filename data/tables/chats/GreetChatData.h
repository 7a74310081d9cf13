/*
 * Builds a greeting row whose hours are a list of shared ranges and whose kind of day is a single
 * value.
 */
#pragma once
// GreetChatData: a greeting for some times of day, on weekends or working days.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/DateTimeRange.h"
#include "data/tables/chats/EWeek.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// Week holds Weekend (0) or WeekDays (1) and has no value for both. Because 0 already means
// Weekend, it cannot serve as a mark for a day that was not set.
#define QUILLAN_GREET_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,               std::optional<std::string>) \
    X(OptionalList, TimeRange, engine::List<std::shared_ptr<::Vantor::Quillan::DateTimeRange>>) \
    X(Field, Week,             ::Vantor::Quillan::EWeek) \
    X(Field, Title,            std::optional<std::string>) \
    X(Field, NpcType,          ::Vantor::Quillan::ENPCType) \
    X(Field, Weight,           float) \
    X(Field, ChapterTitle,     std::optional<std::string>)

class GreetChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(GreetChatData, engine::Object, QUILLAN_GREET_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
