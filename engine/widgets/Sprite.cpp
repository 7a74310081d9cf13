/*
 * Loads a picture's asset by path into a sprite and reads its name back from the asset.
 */
#include "engine/widgets/Sprite.h"

#include "engine/resources/Resources.h"

namespace engine {

std::optional<Sprite> Sprite::Load(std::string_view path) {
    std::shared_ptr<const Asset> asset = Resources::Instance().LoadBinary(path);
    if (!asset) return std::nullopt;
    // No size is passed, so a freshly loaded sprite has size zero.
    return Sprite(std::move(asset));
}

std::string Sprite::Name() const { return asset_ ? std::string(asset_->OwnName()) : std::string(); }

}  // namespace engine
