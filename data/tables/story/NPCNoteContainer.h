#pragma once
// NPCNoteContainer: the root record of the table "Common/NPCNoteData": the companions' diary notes.

#include <cstdint>
#include <memory>

#include "data/tables/story/NPCNoteData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_NPC_NOTE_CONTAINER_MEMBERS(X) \
    X(OptionalList, NPCNotes, engine::List<std::shared_ptr<::Vantor::Quillan::NPCNoteData>>)

class NPCNoteContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(NPCNoteContainer, engine::Object, QUILLAN_NPC_NOTE_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
