#pragma once
// ItemViews: the views of a collection binding, one per distinct item, keyed by the item's
// identity: an object item by its address (taken while it lives, so the key holds if it dies
// first), any other item by its value. An item that occurs more than once counts its occurrences
// and keeps one view. Shared by CollectionBinding and the CollectionView over it.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Value.h"
#include "engine/scene/SceneObject.h"

namespace Vantor {

struct ItemKey {
    const engine::Object* object = nullptr;
    engine::Value value;  // null for an object item

    static ItemKey Of(const engine::Value& item);
    bool operator==(const ItemKey&) const = default;
};

struct ItemKeyHash {
    size_t operator()(const ItemKey& key) const;
};

struct ItemView {
    engine::Value item;
    engine::Ref<engine::SceneObject> view;
    int32_t count = 1;
};

using ItemViews = std::unordered_map<ItemKey, ItemView, ItemKeyHash>;

// The object an item is, or nullptr for an item that is no object.
engine::Object* ItemObject(const engine::Value& item);

}  // namespace Vantor
