#pragma once
// Sprite: a picture that a Picture widget shows, as a value: the loaded asset of the picture and
// its native size in pixels (zero while nobody has told it; the renderer that decodes pictures
// knows). Two sprites are equal when they are the same asset with the same size. The name is the
// asset's own, the last part of its resource path ("UI/Icons/Icon_jinbi" is "Icon_jinbi"). A scene
// file names a sprite by its resource path.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TypeBuilder.h"
#include "engine/core/Vector2.h"
#include "engine/resources/Asset.h"

namespace engine {

class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Asset> asset, Vector2 size = {}) : asset_(std::move(asset)), size_(size) {}
    // The picture at a resource path (Resources::Instance()); none when there is no such picture.
    static std::optional<Sprite> Load(std::string_view path);

    const std::shared_ptr<const Asset>& GetAsset() const { return asset_; }
    bool IsEmpty() const { return !asset_; }
    Vector2 Size() const { return size_; }
    // Empty for an empty sprite.
    std::string Name() const;

    bool operator==(const Sprite& other) const { return asset_ == other.asset_ && size_ == other.size_; }
    std::string ToString() const { return "Sprite " + Name(); }

private:
    std::shared_ptr<const Asset> asset_;
    Vector2 size_;
};
ENGINE_VALUE_TYPE(Sprite, &Sprite::Load)

}  // namespace engine
