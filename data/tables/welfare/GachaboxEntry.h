#pragma once
// GachaboxEntry: an entry of a lottery box: its weight, the item it gives and the running weight up to
// it.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ItemType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_GACHABOX_ENTRY_MEMBERS(X) \
    X(Field, Weight,      int32_t) \
    X(Field, ItemType,    ::Vantor::Quillan::ItemType) \
    X(Field, ItemID,      std::optional<std::string>) \
    X(Field, Amount,      int32_t) \
    X(Field, TotalWeight, int32_t)

class GachaboxEntry final : public engine::Object {
    QUILLAN_WRITABLE_RECORD(GachaboxEntry, engine::Object, QUILLAN_GACHABOX_ENTRY_MEMBERS)
};

}  // namespace Vantor::Quillan
