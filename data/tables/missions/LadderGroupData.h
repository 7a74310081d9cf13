/*
 * Declares a tier record that names its mission by string and carries a column of reward strings.
 * The member list is passed by name to the record macro, which is the whole class body.
 */
#pragma once
// LadderGroupData: a ladder tier; no table holds it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/LadderTournamentGroup.h"
#include "data/tables/TableRecord.h"
#include "framework/loading/ObjectDataColumn.h"

namespace Vantor::Quillan {

// RankRewardColumn is the one OptionalRecord row; it holds strings, unlike the Rewards lists of
// other records, which hold Reward objects.
#define QUILLAN_LADDER_GROUP_DATA_MEMBERS(X) \
    X(Field, Group,                     ::Vantor::Quillan::LadderTournamentGroup) \
    X(Field, Name,                      std::optional<std::string>) \
    X(Field, IconName,                  std::optional<std::string>) \
    X(Field, MissionID,                 std::optional<std::string>) \
    X(OptionalRecord, RankRewardColumn, ::Vantor::ObjectDataColumn<std::optional<std::string>>)

class LadderGroupData final : public engine::Object {
    QUILLAN_TABLE_RECORD(LadderGroupData, engine::Object, QUILLAN_LADDER_GROUP_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
