#pragma once
// NPCNoteData: a diary note of a companion, unlocked by a section.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ENPCType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_NPC_NOTE_DATA_MEMBERS(X) \
    X(Field, NpcNoteId,     std::optional<std::string>) \
    X(Field, OwnerType,     ::Vantor::Quillan::ENPCType) \
    X(Field, Content,       std::optional<std::string>) \
    X(Field, UnlockSection, std::optional<std::string>) \
    X(Field, Index,         int32_t)

class NPCNoteData final : public engine::Object {
    QUILLAN_TABLE_RECORD(NPCNoteData, engine::Object, QUILLAN_NPC_NOTE_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
