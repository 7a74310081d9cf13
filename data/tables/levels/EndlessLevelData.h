/*
 * Describes one endless level. Its segment configurations are a list of strings, not nested
 * records, so this record carries no segment settings of its own.
 */
#pragma once
// EndlessLevelData: an endless level and its segment configurations.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// ItemID is text, while the ordinary LevelData identifies a level by an int32_t.
#define QUILLAN_ENDLESS_LEVEL_DATA_MEMBERS(X) \
    X(Field, ItemID,              std::optional<std::string>) \
    X(Field, InitSpeed,           float) \
    X(Field, LevelInitPosition,   float) \
    X(OptionalList, levelConfigs, engine::List<std::string>)

class EndlessLevelData final : public engine::Object {
    QUILLAN_TABLE_RECORD(EndlessLevelData, engine::Object, QUILLAN_ENDLESS_LEVEL_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
