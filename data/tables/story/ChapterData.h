/*
 * Declares a chapter's identity, position and text; it holds no list of its sections.
 */
#pragma once
// ChapterData: a story chapter.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// ChapterIndex also appears in SectionData with the same type. Id and ChapterID are separate
// strings, so a lookup must pick one.
#define QUILLAN_CHAPTER_DATA_MEMBERS(X) \
    X(Field, Id,           std::optional<std::string>) \
    X(Field, ChapterID,    std::optional<std::string>) \
    X(Field, ChapterIndex, int32_t) \
    X(Field, ChapterTitle, std::optional<std::string>) \
    X(Field, Tips,         std::optional<std::string>)

class ChapterData final : public engine::Object {
    QUILLAN_TABLE_RECORD(ChapterData, engine::Object, QUILLAN_CHAPTER_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
