/*
 * Declares a section as a flat record: its place in the story, its companion and its limits are
 * plain values, with no pointer to a chapter or companion record. ChapterTitle is stored here as
 * well as in ChapterData, so a change of title concerns both.
 */
#pragma once
// SectionData: a story section as the game's rules see it: its chapter, order, companion, bar caps and
// music.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/TableRecord.h"
#include "engine/time/DateTime.h"

namespace Vantor::Quillan {

// DurationTime is an engine::DateTime and not an engine::TimeSpan, so it cannot be used like a
// mail's ExpireTimeSpan.
#define QUILLAN_SECTION_DATA_MEMBERS(X) \
    X(Field, Id,                std::optional<std::string>) \
    X(Field, SectionID,         std::optional<std::string>) \
    X(Field, ChapterIndex,      int32_t) \
    X(Field, ChapterTitle,      std::optional<std::string>) \
    X(Field, Name,              std::optional<std::string>) \
    X(Field, SectionTitle,      std::optional<std::string>) \
    X(Field, SectionIndex,      int32_t) \
    X(Field, SectionNPC,        ::Vantor::Quillan::ENPCType) \
    X(Field, FavoCap,           int32_t) \
    X(Field, MemoryCap,         int32_t) \
    X(Field, PerFoveFullMemory, int32_t) \
    X(Field, DurationTime,      engine::DateTime) \
    X(Field, BGMName,           std::optional<std::string>)

class SectionData final : public engine::Object {
    QUILLAN_TABLE_RECORD(SectionData, engine::Object, QUILLAN_SECTION_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
