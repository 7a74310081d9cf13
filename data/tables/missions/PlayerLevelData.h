/*
 * Declares a level record that pairs a score with display names and rewards, and points to its
 * mission by number. Levels and missions are separate records, so finding the mission is left to
 * the code that reads them.
 */
#pragma once
// PlayerLevelData: a player level: the score it takes, its look and rewards.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/Reward.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// MissionID is an int32_t, the same type as PlayerMissionData's MissionID; change both together.
// The optional strings can tell a missing name from an empty one, which the plain integers cannot
// do for zero.
#define QUILLAN_PLAYER_LEVEL_DATA_MEMBERS(X) \
    X(Field, Level,          int32_t) \
    X(Field, Score,          int32_t) \
    X(Field, Title,          std::optional<std::string>) \
    X(Field, IconName,       std::optional<std::string>) \
    X(Field, BarName,        std::optional<std::string>) \
    X(Field, BarBgName,      std::optional<std::string>) \
    X(Field, MissionID,      int32_t) \
    X(Field, MissionDesc,    std::optional<std::string>) \
    X(OptionalList, Rewards, engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>)

class PlayerLevelData final : public engine::Object {
    QUILLAN_TABLE_RECORD(PlayerLevelData, engine::Object, QUILLAN_PLAYER_LEVEL_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
