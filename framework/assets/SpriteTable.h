#pragma once
// SpriteTable: a data asset that holds the sprites (pictures) that screens name by asset name, such as the icons the
// table rows name. The list is authored; the map is built from it each time the asset is enabled (AssetTable.h says how
// names are taken and duplicates kept).
//
// As a resource, a sprite table is a JSON text asset that lists its pictures by resource path:
//   {"spriteList": ["UI/Buttons/Start-ENU", "UI/Buttons/Quit-ENU"]}

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources/Resources.h"
#include "framework/assets/AssetTable.h"

namespace Vantor {

class SpriteTable final : public engine::Object {
    ENGINE_OBJECT(SpriteTable, engine::Object)
public:
    using Sprite = std::shared_ptr<const engine::Asset>;

    // The table of a resource, enabled; null, after logging why, when the asset is missing or is
    // no such list. A picture it lists that cannot be loaded is logged and left out.
    static std::shared_ptr<SpriteTable> Load(engine::Resources& resources, std::string_view path);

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
