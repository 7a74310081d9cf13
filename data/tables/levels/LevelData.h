/*
 * Describes one level. Rewards are nested records held by shared pointer, while tasks are plain
 * numbers that belong to LevelTaskData records in the same LevelContainer.
 */
#pragma once
// LevelData: a level: its chapter, asset, speed, rewards and task ids.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/levels/LevelCategory.h"
#include "data/tables/Reward.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// levelCategory differs from its type LevelCategory only in the first letter, so keep the case
// exact. LevelChapterData has a member LevelCategory whose type is the separate enum LevelChapter.
#define QUILLAN_LEVEL_DATA_MEMBERS(X) \
    X(Field, LevelID,              int32_t) \
    X(Field, LevelChapterIndex,    int32_t) \
    X(Field, ChapterID,            int32_t) \
    X(Field, AssetName,            std::optional<std::string>) \
    X(Field, levelCategory,        ::Vantor::Quillan::LevelCategory) \
    X(Field, LevelSpeed,           float) \
    X(Field, LevelInitPosition,    float) \
    X(OptionalList, LevelRewards,  engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>) \
    X(OptionalList, LevelTasks,    engine::List<int32_t>) \
    X(Field, LevelTaskDescription, std::optional<std::string>)

class LevelData final : public engine::Object {
    QUILLAN_TABLE_RECORD(LevelData, engine::Object, QUILLAN_LEVEL_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
