#include "data/tables/Reward.h"

#include <utility>

namespace Vantor::Quillan {

ENGINE_REGISTER(Reward)

Reward::Reward(::Vantor::Quillan::ItemType itemType, std::optional<std::string> itemID, int32_t amount)
    : ItemType_(itemType), ItemID_(std::move(itemID)), Amount_(amount) {}

Reward::Reward(const ItemReferenceData& itemRef, int32_t amount)
    : Reward(itemRef.ItemType(), itemRef.ItemID(), amount) {}

ItemReferenceData Reward::GetItemRef() const { return ItemReferenceData(ItemType_, ItemID_); }

}  // namespace Vantor::Quillan
