/*
 * Declares the settings that a Gachabox carries and hands out through Config(); the draw itself
 * does not read them.
 */
#pragma once
// GachaboxConfig: the configuration of a lottery box: its prices, counts, free interval and fixed
// reward.

#include <cstdint>
#include <memory>

#include "data/common/GachaboxType.h"
#include "data/tables/economy/Payment.h"
#include "data/tables/Reward.h"
#include "data/tables/TableRecord.h"
#include "engine/time/TimeSpan.h"

namespace Vantor::Quillan {

// The prices and the fixed reward are OptionalRecord members, while the counts and the interval
// are plain values.
#define QUILLAN_GACHABOX_CONFIG_MEMBERS(X) \
    X(Field, Type,                   ::Vantor::Quillan::GachaboxType) \
    X(OptionalRecord, OncePrice,     ::Vantor::Quillan::Payment) \
    X(OptionalRecord, MultiplePrice, ::Vantor::Quillan::Payment) \
    X(Field, MultipleCount,          int32_t) \
    X(Field, SpecialCount,           int32_t) \
    X(Field, FreeInterval,           engine::TimeSpan) \
    X(OptionalRecord, FixedReward,   ::Vantor::Quillan::Reward)

// Built with the writable record macro, as is GachaboxEntry, whose SetTotalWeight the Gachabox
// constructor calls.
class GachaboxConfig final : public engine::Object {
    QUILLAN_WRITABLE_RECORD(GachaboxConfig, engine::Object, QUILLAN_GACHABOX_CONFIG_MEMBERS)
};

}  // namespace Vantor::Quillan
