#pragma once
// Reward: one granted or listed item (type, id, amount). Table rows list rewards, replies carry them
// and the reward screens show them.

#include <cstdint>
#include <optional>
#include <string>

#include "data/common/ItemType.h"
#include "data/tables/ItemReferenceData.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_REWARD_MEMBERS(X) \
    X(Field, ItemType, ::Vantor::Quillan::ItemType) \
    X(Field, ItemID,   std::optional<std::string>) \
    X(Field, Amount,   int32_t)

class Reward final : public engine::Object {
    QUILLAN_TABLE_RECORD(Reward, engine::Object, QUILLAN_REWARD_MEMBERS)
public:
    Reward() = default;
    Reward(::Vantor::Quillan::ItemType itemType, std::optional<std::string> itemID, int32_t amount);
    // Takes the reference's type and id.
    Reward(const ItemReferenceData& itemRef, int32_t amount);

    ItemReferenceData GetItemRef() const;
};

}  // namespace Vantor::Quillan
