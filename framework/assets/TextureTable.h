#pragma once
// TextureTable: a data asset that holds the textures that models and effects name by asset name. The list is authored;
// the map is built from it each time the asset is enabled (AssetTable.h says how names are taken and duplicates kept).

#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/assets/AssetTable.h"

namespace Vantor {

class TextureTable final : public engine::Object {
    ENGINE_OBJECT(TextureTable, engine::Object)
public:
    using Texture = std::shared_ptr<const engine::Asset>;

    std::vector<Texture> textureList;

    // Builds TextureDictionary from textureList.
    void OnEnable();

    const AssetTable<Texture>::Map& TextureDictionary() const { return textureDictionary_.Items(); }
    // The texture of exactly that name, or an empty one.
    Texture GetTexture(std::string_view textureName) const { return textureDictionary_.Find(textureName); }

private:
    AssetTable<Texture> textureDictionary_;
};

}  // namespace Vantor
