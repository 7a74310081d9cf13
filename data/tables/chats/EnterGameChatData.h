/*
 * Builds a weighted chat row with a speaker, a chapter title and its hours from one member list.
 */
#pragma once
// EnterGameChatData: a chat when the game starts, for some times of day.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/DateTimeRange.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// TimeRange is a list despite its singular name, so one row can cover separate spans, such as a
// morning and an evening, without being repeated.
#define QUILLAN_ENTER_GAME_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,               std::optional<std::string>) \
    X(OptionalList, TimeRange, engine::List<std::shared_ptr<::Vantor::Quillan::DateTimeRange>>) \
    X(Field, Title,            std::optional<std::string>) \
    X(Field, NpcType,          ::Vantor::Quillan::ENPCType) \
    X(Field, Weight,           float) \
    X(Field, ChapterTitle,     std::optional<std::string>)

class EnterGameChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(EnterGameChatData, engine::Object, QUILLAN_ENTER_GAME_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
