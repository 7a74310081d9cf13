/*
 * Describes a mission with one fixed target, unlike AchievementMissionData, which has a column of
 * them. It has no reward list and no activity score.
 */
#pragma once
// AvatarMissionData: a mission that unlocks an avatar.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/KPIType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// DisPlayTargetValue is stored apart from TargetValue, so changing one leaves the other as it was.
#define QUILLAN_AVATAR_MISSION_DATA_MEMBERS(X) \
    X(Field, MissionID,          int32_t) \
    X(Field, AchievmentName,     std::optional<std::string>) \
    X(Field, Description,        std::optional<std::string>) \
    X(Field, Type,               ::Vantor::Quillan::KPIType) \
    X(Field, InitialValue,       int32_t) \
    X(Field, TargetValue,        int32_t) \
    X(Field, DisPlayTargetValue, int32_t)

class AvatarMissionData final : public engine::Object {
    QUILLAN_TABLE_RECORD(AvatarMissionData, engine::Object, QUILLAN_AVATAR_MISSION_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
