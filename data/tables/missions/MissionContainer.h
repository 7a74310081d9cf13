/*
 * Declares a root that keeps two kinds of mission apart, each in a list of its own record type, so
 * code that wants all missions has to walk both.
 */
#pragma once
// MissionContainer: the root record of the table "Common/MissionData": daily and achievement missions.

#include <cstdint>
#include <memory>

#include "data/tables/missions/AchievementMissionData.h"
#include "data/tables/missions/DailyMissionData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// The lists hold shared pointers, so a mission stays alive while other code still holds it, even
// after the container is gone.
#define QUILLAN_MISSION_CONTAINER_MEMBERS(X) \
    X(OptionalList, DailyMissions,       engine::List<std::shared_ptr<::Vantor::Quillan::DailyMissionData>>) \
    X(OptionalList, AchievementMissions, engine::List<std::shared_ptr<::Vantor::Quillan::AchievementMissionData>>)

class MissionContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(MissionContainer, engine::Object, QUILLAN_MISSION_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
