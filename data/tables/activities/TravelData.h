/*
 * Describes the row as a macro list, which QUILLAN_TABLE_RECORD expands into the class.
 */
#pragma once
// TravelData: a hint offering an outing.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// WorkChatData builds its class from this list too, so a member added, renamed or retyped here
// changes both records.
#define QUILLAN_TRAVEL_DATA_MEMBERS(X) \
    X(Field, Id,            std::optional<std::string>) \
    X(Field, Content,       std::optional<std::string>) \
    X(Field, Weight,        float) \
    X(Field, UnlockSection, std::optional<std::string>)

class TravelData final : public engine::Object {
    QUILLAN_TABLE_RECORD(TravelData, engine::Object, QUILLAN_TRAVEL_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
