/*
 * Declares a mission as a counter type with a start and a target value, identified by number.
 */
#pragma once
// PlayerMissionData: a mission of a player level.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/KPIType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// InitialValue has no counterpart in LadderMissionData, which has a target alone. Both values are
// signed 32-bit integers, so negative ones can be stored.
#define QUILLAN_PLAYER_MISSION_DATA_MEMBERS(X) \
    X(Field, MissionID,    int32_t) \
    X(Field, Description,  std::optional<std::string>) \
    X(Field, Type,         ::Vantor::Quillan::KPIType) \
    X(Field, TargetValue,  int32_t) \
    X(Field, InitialValue, int32_t)

class PlayerMissionData final : public engine::Object {
    QUILLAN_TABLE_RECORD(PlayerMissionData, engine::Object, QUILLAN_PLAYER_MISSION_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
