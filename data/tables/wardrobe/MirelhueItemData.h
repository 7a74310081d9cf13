/*
 * Declares a record that gives an item ID up to four colours.
 */
#pragma once
// MirelhueItemData: the colours of an avatar.

#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// The colours are kept as optional strings, not parsed values, so a reader has to handle an absent
// one and do the conversion itself.
#define QUILLAN_MIRELHUE_ITEM_DATA_MEMBERS(X) \
    X(Field, ItemID,      std::optional<std::string>) \
    X(Field, RedColor,    std::optional<std::string>) \
    X(Field, YellowColor, std::optional<std::string>) \
    X(Field, BlueColor,   std::optional<std::string>) \
    X(Field, GreenColor,  std::optional<std::string>)

class MirelhueItemData final : public engine::Object {
    QUILLAN_TABLE_RECORD(MirelhueItemData, engine::Object, QUILLAN_MIRELHUE_ITEM_DATA_MEMBERS)
};

}  // namespace Vantor::Quillan
