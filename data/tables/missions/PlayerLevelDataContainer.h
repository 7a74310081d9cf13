#pragma once
// PlayerLevelDataContainer: the root record of the table "Common/PlayerLevelData": player levels and their missions.

#include <cstdint>
#include <memory>

#include "data/tables/missions/PlayerLevelData.h"
#include "data/tables/missions/PlayerMissionData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_PLAYER_LEVEL_DATA_CONTAINER_MEMBERS(X) \
    X(OptionalList, PlayerLevels,   engine::List<std::shared_ptr<::Vantor::Quillan::PlayerLevelData>>) \
    X(OptionalList, PlayerMissions, engine::List<std::shared_ptr<::Vantor::Quillan::PlayerMissionData>>)

class PlayerLevelDataContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(PlayerLevelDataContainer, engine::Object, QUILLAN_PLAYER_LEVEL_DATA_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
