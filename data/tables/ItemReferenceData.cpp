#include "data/tables/ItemReferenceData.h"

#include <utility>

#include "engine/core/Value.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ItemReferenceData)

ItemReferenceData::ItemReferenceData(::Vantor::Quillan::ItemType itemType, std::optional<std::string> itemID)
    : ItemType_(itemType), ItemID_(std::move(itemID)) {}

bool ItemReferenceData::Equals(const ItemReferenceData* other) const {
    return other && ItemType_ == other->ItemType_ && ItemID_ == other->ItemID_;
}

bool ItemReferenceData::Equals(const engine::Object* other) const {
    return other && &other->GetType() == &StaticType() && Equals(static_cast<const ItemReferenceData*>(other));
}

bool ItemReferenceData::Equals(const ItemReferenceData* a, const ItemReferenceData* b) {
    if (!a || !b) return a == b;
    return a->Equals(b);
}

size_t ItemReferenceData::GetHashCode() const {
    const size_t idHash = ItemID_ ? std::hash<std::string>{}(*ItemID_) : 0;
    return static_cast<size_t>(ItemType_) ^ idHash;
}

std::string ItemReferenceData::ToString() const {
    return engine::Format("[ItemReferenceData: ItemType={0}, ItemID={1}]", engine::Value(ItemType_),
                          ItemID_.value_or(""));
}

}  // namespace Vantor::Quillan
