#pragma once
// One rewarded-advertisement entry of the state, under the advertisement row's item id.

#include <cstdint>
#include <optional>
#include <string>

#include "data/documents/AdsItemSate.h"
#include "engine/time/DateTime.h"
#include "framework/messages/MessageRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_ADVERTISEMENT_ITEM_STATE(X)                       \
    X(Field, ItemID, 0, Json, std::optional<std::string>)         \
    X(Field, ViewCount, 1, Json, int32_t)                         \
    X(Field, ViewComboCount, 2, Json, int32_t)                    \
    X(Field, StartTime, 3, Json, engine::DateTime)                \
    X(Field, ItemState, 4, Json, ::Vantor::Quillan::AdsItemSate)

class AdvertisementItemState final : public Vantor::MessageRecord {
    VANTOR_RECORD(AdvertisementItemState, QUILLAN_ADVERTISEMENT_ITEM_STATE)
};

}  // namespace Vantor::Quillan
