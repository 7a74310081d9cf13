/*
 * Describes a whole achievement in one record, with its levels spread across columns. Targets and
 * activity scores are ListDataColumn records, while rewards are an ordinary list of shared Reward
 * records.
 */
#pragma once
// AchievementMissionData: an achievement of several levels, with one target and score per level.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/KPIType.h"
#include "data/tables/Reward.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"
#include "framework/loading/ListDataColumn.h"

namespace Vantor::Quillan {

// Targets are int64_t but scores and InitialValue are int32_t. A target of 3,000,000,000 fits its
// column, yet it would overflow an int32_t, whose maximum is 2,147,483,647, so do not narrow it
// when comparing.
#define QUILLAN_ACHIEVEMENT_MISSION_DATA_MEMBERS(X) \
    X(Field, MissionID,               int32_t) \
    X(Field, AchievmentName,          std::optional<std::string>) \
    X(Field, Description,             std::optional<std::string>) \
    X(Field, MaxLevel,                int32_t) \
    X(Field, Type,                    ::Vantor::Quillan::KPIType) \
    X(Field, InitialValue,            int32_t) \
    X(OptionalRecord, TargetValues,   ::Vantor::ListDataColumn<int64_t>) \
    X(OptionalRecord, ActivityScores, ::Vantor::ListDataColumn<int32_t>) \
    X(OptionalList, RewardIDList,     engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>) \
    X(Field, GotoWayItemID,           std::optional<std::string>)

class AchievementMissionData final : public engine::Object {
    QUILLAN_TABLE_RECORD(AchievementMissionData, engine::Object, QUILLAN_ACHIEVEMENT_MISSION_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
