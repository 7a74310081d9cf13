#pragma once
// LevelChapterData: a chapter of levels and the range of level ids it holds.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/levels/LevelChapter.h"
#include "data/tables/Range.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_LEVEL_CHAPTER_DATA_MEMBERS(X) \
    X(Field, ChapterID,           int32_t) \
    X(Field, ChapterName,         std::optional<std::string>) \
    X(Field, ChapterBg,           std::optional<std::string>) \
    X(Field, LevelCategory,       ::Vantor::Quillan::LevelChapter) \
    X(OptionalRecord, LevelRange, ::Vantor::Quillan::Range)

class LevelChapterData final : public engine::Object {
    QUILLAN_TABLE_RECORD(LevelChapterData, engine::Object, QUILLAN_LEVEL_CHAPTER_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
