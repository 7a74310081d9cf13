#pragma once
// ItemReferenceData: names one item by its type and id, as a shop product names what it sells and
// a reward names what it grants; it answers as an item row (IItemData), so what a product sells is
// granted like a row. Immutable once made; equal when both the type and the id (as exact text) are
// equal, and usable as a hash key.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "data/common/ItemType.h"
#include "data/tables/IItemData.h"
#include "data/tables/TableRecord.h"

namespace Vantor::Quillan {

#define QUILLAN_ITEM_REFERENCE_DATA_MEMBERS(X)      \
    X(ItemDataField, ItemType, ::Vantor::Quillan::ItemType) \
    X(ItemDataField, ItemID,   std::optional<std::string>)

class ItemReferenceData final : public engine::Object, public IItemData {
    QUILLAN_TABLE_RECORD(ItemReferenceData, engine::Object, QUILLAN_ITEM_REFERENCE_DATA_MEMBERS)
public:
    // For the JSON reader: type None, no id.
    ItemReferenceData() = default;
    ItemReferenceData(::Vantor::Quillan::ItemType itemType, std::optional<std::string> itemID);

    // False for an absent other.
    bool Equals(const ItemReferenceData* other) const;
    // False unless the object is exactly an ItemReferenceData.
    bool Equals(const engine::Object* other) const;
    bool operator==(const ItemReferenceData& other) const { return Equals(&other); }
    // Two absent references are equal, an absent one differs from a present one.
    static bool Equals(const ItemReferenceData* a, const ItemReferenceData* b);

    // The type's number combined by exclusive-or with the hash of the id text.
    size_t GetHashCode() const;
    // "[ItemReferenceData: ItemType={0}, ItemID={1}]" with the type's member name.
    std::string ToString() const;
};

}  // namespace Vantor::Quillan

template <>
struct std::hash<Vantor::Quillan::ItemReferenceData> {
    size_t operator()(const Vantor::Quillan::ItemReferenceData& reference) const { return reference.GetHashCode(); }
};
