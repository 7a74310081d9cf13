#pragma once
// AssetTable<Item>: the run-time half of the asset tables (sprites, textures, object templates):
// a map from each item's own name to the item, built from the authored list, for lookups by
// exact (case-sensitive) name. A name met twice keeps its first item and logs
// "Same sourceName {0} already exist." once per extra item.
//
// The name of an item is its AssetName: for an asset, the last part of its resource path
// ("UI/Icons/Icon_jinbi" is "Icon_jinbi"); for an object template, the object's name.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Asset.h"
#include "engine/scene/SceneObject.h"
#include "framework/log/ILogger.h"

namespace Vantor {

std::string AssetName(const std::shared_ptr<const engine::Asset>& asset);
std::string AssetName(const engine::Ref<engine::SceneObject>& object);

template <class Item>
class AssetTable {
public:
    using Map = std::unordered_map<std::string, Item>;

    // Replaces the map by one made from the list, in list order; empty items are skipped.
    void Build(const std::vector<Item>& list, const ILogger& logger) {
        Map map;
        map.reserve(list.size());
        for (const Item& item : list) {
            if (!item) continue;
            std::string name = AssetName(item);
            if (map.contains(name)) {
                logger.Error("Same sourceName {0} already exist.", name);
                continue;
            }
            map.emplace(std::move(name), item);
        }
        map_ = std::move(map);
    }

    // The item of that name, or an empty one.
    Item Find(std::string_view name) const {
        const auto found = map_.find(std::string(name));
        return found == map_.end() ? Item() : found->second;
    }

    const Map& Items() const { return map_; }

private:
    Map map_;
};

}  // namespace Vantor
