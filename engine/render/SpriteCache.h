#pragma once
// SpriteCache: the sprites a renderer has decoded (PNG and the other formats of SDL_image), as
// textures of that renderer and as pixels for touch tests (ISpritePixels). A sprite that fails
// to decode is logged once and answers nullptr from then on; the renderer draws a flat rectangle
// in its place. Entries keep their asset, so a cached address is never another sprite's.

#include <memory>
#include <unordered_map>

#include "engine/resources/Asset.h"
#include "engine/ui/ISpritePixels.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SpriteCache final : public ISpritePixels {
public:
    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteCache() override;
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // nullptr when it cannot be decoded.
    SDL_Texture* Texture(const std::shared_ptr<const Asset>& sprite);
    std::optional<float> AlphaAt(const Asset& sprite, Vector2 fraction) override;

private:
    struct Entry {
        std::shared_ptr<const Asset> asset;
        SDL_Surface* surface = nullptr;
        SDL_Texture* texture = nullptr;
    };
    Entry& Decode(const Asset& sprite, const std::shared_ptr<const Asset>& keep);

    SDL_Renderer* renderer_;
    std::unordered_map<const Asset*, Entry> entries_;
};

}  // namespace engine
