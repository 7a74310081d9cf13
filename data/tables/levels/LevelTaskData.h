#pragma once
// LevelTaskData: a task of a level: the counter it watches and its target.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/KPIType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_LEVEL_TASK_DATA_MEMBERS(X) \
    X(Field, TaskID,              int32_t) \
    X(Field, TaskType,            ::Vantor::Quillan::KPIType) \
    X(Field, TaskTargetValue,     int32_t) \
    X(Field, TaskTypeIconName,    std::optional<std::string>) \
    X(Field, TaskTypeDescription, std::optional<std::string>)

class LevelTaskData final : public engine::Object {
    QUILLAN_TABLE_RECORD(LevelTaskData, engine::Object, QUILLAN_LEVEL_TASK_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
