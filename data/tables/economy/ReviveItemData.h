/*
 * Describes a revive item with two separate price records. ItemPayment() forwards to the general
 * one on every platform, so the value of IOSItemPayment has no effect on it.
 */
#pragma once
// ReviveItemData: a revive item and its prices.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/tables/economy/Payment.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

// ItemID is an int32_t here, unlike the optional strings of the records that derive from
// IItemData.
#define QUILLAN_REVIVE_ITEM_DATA_MEMBERS(X) \
    X(Field, ItemID,                      int32_t) \
    X(OptionalRecord, GeneralItemPayment, ::Vantor::Quillan::Payment) \
    X(OptionalRecord, IOSItemPayment,     ::Vantor::Quillan::Payment) \
    X(Field, ProductID,                   std::optional<std::string>)

class ReviveItemData final : public engine::Object {
    QUILLAN_TABLE_RECORD(ReviveItemData, engine::Object, QUILLAN_REVIVE_ITEM_DATA_MEMBERS)
public:
    // The general payment.
    const Payment* ItemPayment() const { return GeneralItemPayment(); }
};

}  // namespace Vantor::Quillan
