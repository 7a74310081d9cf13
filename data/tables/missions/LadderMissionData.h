/*
 * Declares a mission as a counter type and the target value for it, with display text and rewards
 * beside them. The record holds no progress of its own.
 */
#pragma once
// LadderMissionData: a ladder mission; no table holds it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/KPIType.h"
#include "data/tables/Reward.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// MissionID is an optional string, the same type as in LadderGroupData, so the two compare
// directly. PlayerMissionData uses an int32_t for its MissionID, so the two kinds of ID do not
// mix.
#define QUILLAN_LADDER_MISSION_DATA_MEMBERS(X) \
    X(Field, MissionID,             std::optional<std::string>) \
    X(Field, Description,           std::optional<std::string>) \
    X(Field, TypeIconName,          std::optional<std::string>) \
    X(Field, Type,                  ::Vantor::Quillan::KPIType) \
    X(Field, TypeFormatDescription, std::optional<std::string>) \
    X(Field, TargetValue,           int32_t) \
    X(OptionalList, Rewards,        engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>)

class LadderMissionData final : public engine::Object {
    QUILLAN_TABLE_RECORD(LadderMissionData, engine::Object, QUILLAN_LADDER_MISSION_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
