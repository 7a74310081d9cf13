#pragma once
// BgCharacterContainer: the root record of the table "Common/BgCharacterData": the background characters of the
// collection.

#include <cstdint>
#include <memory>

#include "data/tables/wardrobe/BgCharacterData.h"
#include "data/tables/wardrobe/BgCharacterTypeData.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"

namespace Vantor::Quillan {

#define QUILLAN_BG_CHARACTER_CONTAINER_MEMBERS(X) \
    X(OptionalList, BgCharacterTypes, engine::List<std::shared_ptr<::Vantor::Quillan::BgCharacterTypeData>>) \
    X(OptionalList, BgCharacters,     engine::List<std::shared_ptr<::Vantor::Quillan::BgCharacterData>>)

class BgCharacterContainer final : public engine::Object {
    QUILLAN_TABLE_RECORD(BgCharacterContainer, engine::Object, QUILLAN_BG_CHARACTER_CONTAINER_MEMBERS)
};

}  // namespace Vantor::Quillan
