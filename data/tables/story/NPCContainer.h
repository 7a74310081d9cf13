#pragma once
// NPCContainer: the root record of the table "Common/NPCData": the two companions.

#include <cstdint>
#include <memory>

#include "data/tables/story/NPCData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_NPC_CONTAINER_MEMBERS(X) \
    X(OptionalList, NPCs, engine::List<std::shared_ptr<::Vantor::Quillan::NPCData>>)

class NPCContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(NPCContainer, engine::Object, QUILLAN_NPC_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
