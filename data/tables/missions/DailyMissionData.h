/*
 * Describes one daily mission with a single target and a single activity score, both int32_t,
 * where an achievement has one per level. Its rewards are nested Reward records held by shared
 * pointer.
 */
#pragma once
// DailyMissionData: a daily mission: the counter it watches, its target and rewards.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/KPIType.h"
#include "data/tables/missions/DailyMissionType.h"
#include "data/tables/Reward.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// MissionType and Type are easy to confuse: the first is the mission's group, the second the
// counter. Their enums differ, so a mix-up does not compile without a cast.
#define QUILLAN_DAILY_MISSION_DATA_MEMBERS(X) \
    X(Field, MissionID,      int32_t) \
    X(Field, MissionType,    ::Vantor::Quillan::DailyMissionType) \
    X(Field, Description,    std::optional<std::string>) \
    X(Field, Type,           ::Vantor::Quillan::KPIType) \
    X(Field, TargetValue,    int32_t) \
    X(Field, ActivityScore,  int32_t) \
    X(OptionalList, Rewards, engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>) \
    X(Field, GotoWayItemID,  std::optional<std::string>)

class DailyMissionData final : public engine::Object {
    QUILLAN_TABLE_RECORD(DailyMissionData, engine::Object, QUILLAN_DAILY_MISSION_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
