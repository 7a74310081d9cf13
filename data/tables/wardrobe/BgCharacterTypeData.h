/*
 * Declares the shared text and order of a character type, stored once instead of in each
 * BgCharacterData.
 */
#pragma once
// BgCharacterTypeData: a kind of background character and its display order.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/wardrobe/ECharacterType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// Order comes from Index, a separate number, so types can be rearranged without changing the enum
// values that characters refer to.
#define QUILLAN_BG_CHARACTER_TYPE_DATA_MEMBERS(X) \
    X(Field, CharacterType,   ::Vantor::Quillan::ECharacterType) \
    X(Field, TypeName,        std::optional<std::string>) \
    X(Field, Index,           int32_t) \
    X(Field, TypeDescription, std::optional<std::string>)

class BgCharacterTypeData final : public engine::Object {
    QUILLAN_TABLE_RECORD(BgCharacterTypeData, engine::Object, QUILLAN_BG_CHARACTER_TYPE_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
