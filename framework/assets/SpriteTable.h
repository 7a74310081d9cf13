#pragma once
// SpriteTable: a data asset that holds the sprites (pictures) that screens name by asset name, such as the icons the
// table rows name. The list is authored; the map is built from it each time the asset is enabled (AssetTable.h says how
// names are taken and duplicates kept).

#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/assets/AssetTable.h"

namespace Vantor {

class SpriteTable final : public engine::Object {
    ENGINE_OBJECT(SpriteTable, engine::Object)
public:
    using Sprite = std::shared_ptr<const engine::Asset>;

    std::vector<Sprite> spriteList;

    // Builds SpriteDictionary from spriteList.
    void OnEnable();

    const AssetTable<Sprite>::Map& SpriteDictionary() const { return spriteDictionary_.Items(); }
    // The sprite of exactly that name, or an empty one.
    Sprite GetSprite(std::string_view spriteName) const { return spriteDictionary_.Find(spriteName); }

private:
    AssetTable<Sprite> spriteDictionary_;
};

}  // namespace Vantor
