/*
 * Keeps chapters, levels and tasks as three flat lists side by side. Levels refer to the other two
 * by number and hold no pointers to them.
 */
#pragma once
// LevelContainer: the root record of the table "Common/Level": level chapters, levels and level tasks.

#include <cstdint>
#include <memory>

#include "data/tables/levels/LevelChapterData.h"
#include "data/tables/levels/LevelData.h"
#include "data/tables/levels/LevelTaskData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

// When a chapter or task is renumbered, the ChapterID and LevelTasks values in LevelList have to
// follow.
#define QUILLAN_LEVEL_CONTAINER_MEMBERS(X) \
    X(OptionalList, LevelChapterList, engine::List<std::shared_ptr<::Vantor::Quillan::LevelChapterData>>) \
    X(OptionalList, LevelList,        engine::List<std::shared_ptr<::Vantor::Quillan::LevelData>>) \
    X(OptionalList, LevelTaskList,    engine::List<std::shared_ptr<::Vantor::Quillan::LevelTaskData>>)

class LevelContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(LevelContainer, engine::Object, QUILLAN_LEVEL_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
