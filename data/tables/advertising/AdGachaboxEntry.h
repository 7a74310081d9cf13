/*
 * Builds a flat record of numbers, a flag and an optional item id from one member list.
 */
#pragma once
// AdGachaboxEntry: an entry of the advertisement lottery box; no table holds it.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ItemType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// ItemType is the name of a member and of its type; the leading :: finds the type from the global
// namespace even where the member hides the short name.
#define QUILLAN_AD_GACHABOX_ENTRY_MEMBERS(X) \
    X(Field, Weight,            int32_t) \
    X(Field, ItemType,          ::Vantor::Quillan::ItemType) \
    X(Field, ItemID,            std::optional<std::string>) \
    X(Field, Amount,            int32_t) \
    X(Field, GachaboxItemIndex, int32_t) \
    X(Field, IsNeedShowAd,      bool) \
    X(Field, TotalWeight,       int32_t)

class AdGachaboxEntry final : public engine::Object {
    QUILLAN_TABLE_RECORD(AdGachaboxEntry, engine::Object, QUILLAN_AD_GACHABOX_ENTRY_MEMBERS)
};

}  // namespace Vantor::Quillan
