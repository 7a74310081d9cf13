#pragma once
// NPCData: a companion: when its active hours begin and how long they last.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/TableRecord.h"
#include "engine/time/DateTime.h"

namespace Vantor::Quillan {

#define QUILLAN_NPC_DATA_MEMBERS(X) \
    X(Field, Id,         int32_t) \
    X(Field, Type,       ::Vantor::Quillan::ENPCType) \
    X(Field, Name,       std::optional<std::string>) \
    X(Field, Icon,       std::optional<std::string>) \
    X(Field, AppearTime, engine::DateTime) \
    X(Field, KeepHours,  float)

class NPCData final : public engine::Object {
    QUILLAN_TABLE_RECORD(NPCData, engine::Object, QUILLAN_NPC_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
