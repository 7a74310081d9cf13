#pragma once
// FloatPayment: a price in a fractional amount of a currency.

#include <cstdint>

#include "data/common/CurrencyType.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_FLOAT_PAYMENT_MEMBERS(X) \
    X(Field, Currency, ::Vantor::Quillan::CurrencyType) \
    X(Field, Price,    float)

class FloatPayment final : public engine::Object {
    QUILLAN_TABLE_RECORD(FloatPayment, engine::Object, QUILLAN_FLOAT_PAYMENT_MEMBERS)
};

}  // namespace Vantor::Quillan
