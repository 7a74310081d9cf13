/*
 * Builds a row that joins an occasion and its date to a weighted chat line and its speaker.
 */
#pragma once
// CongratulateChatData: a congratulation for a festival, a birthday or an anniversary.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/chats/CalendarType.h"
#include "data/tables/chats/CongratulateType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// The date has two text members, one for each calendar, and CalenType names the calendar: 0 is
// Lunar and goes with LunarCalendar, 1 is Sola and goes with SolaCalendar. Both texts are
// optional, so a row may leave one of them out.
#define QUILLAN_CONGRATULATE_CHAT_DATA_MEMBERS(X) \
    X(Field, Id,            std::optional<std::string>) \
    X(Field, CongratuType,  ::Vantor::Quillan::CongratulateType) \
    X(Field, CalenType,     ::Vantor::Quillan::CalendarType) \
    X(Field, LunarCalendar, std::optional<std::string>) \
    X(Field, SolaCalendar,  std::optional<std::string>) \
    X(Field, Title,         std::optional<std::string>) \
    X(Field, NpcType,       ::Vantor::Quillan::ENPCType) \
    X(Field, Weight,        float)

class CongratulateChatData final : public engine::Object {
    QUILLAN_TABLE_RECORD(CongratulateChatData, engine::Object, QUILLAN_CONGRATULATE_CHAT_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
