/*
 * Holds the settings of one advertisement as plain values, beside an optional list of shared
 * Reward records.
 */
#pragma once
// AdvertisementItem: a rewarded advertisement: its category, cool-down, daily limit and rewards.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/common/AdCategory.h"
#include "data/common/AdsType.h"
#include "data/tables/Reward.h"
#include "data/tables/TableRecord.h"
#include "engine/core/List.h"
#include "engine/time/TimeSpan.h"

namespace Vantor::Quillan {

// The cool-down and the daily limit each take two members, a switch and a value: EnableCountdown
// goes with CountDown, EnableDailyCount with DailyCount. The values are not optional, so a
// DailyCount of 0 is a number like the others and does not say by itself that the limit is
// switched off.
#define QUILLAN_ADVERTISEMENT_ITEM_MEMBERS(X) \
    X(Field, ItemID,             std::optional<std::string>) \
    X(Field, Category,           ::Vantor::Quillan::AdCategory) \
    X(Field, ItemAdsType,        ::Vantor::Quillan::AdsType) \
    X(Field, AdSceneID,          std::optional<std::string>) \
    X(Field, ItemIcon,           std::optional<std::string>) \
    X(Field, EnableCountdown,    bool) \
    X(Field, CountDown,          engine::TimeSpan) \
    X(Field, EnableDailyCount,   bool) \
    X(Field, DailyCount,         int32_t) \
    X(OptionalList, RewardItems, engine::List<std::shared_ptr<::Vantor::Quillan::Reward>>) \
    X(Field, Description,        std::optional<std::string>)

class AdvertisementItem final : public engine::Object {
    QUILLAN_TABLE_RECORD(AdvertisementItem, engine::Object, QUILLAN_ADVERTISEMENT_ITEM_MEMBERS)
};

}  // namespace Vantor::Quillan
