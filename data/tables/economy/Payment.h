#pragma once
// Payment: a price: the currency and how much of it.

#include <cstdint>

#include "data/common/CurrencyType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_PAYMENT_MEMBERS(X) \
    X(Field, Currency, ::Vantor::Quillan::CurrencyType) \
    X(Field, Price,    int32_t)

class Payment final : public engine::Object {
    QUILLAN_TABLE_RECORD(Payment, engine::Object, QUILLAN_PAYMENT_MEMBERS)
};

}  // namespace Vantor::Quillan
