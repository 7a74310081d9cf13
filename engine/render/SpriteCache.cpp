#include "engine/render/SpriteCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

SpriteCache::~SpriteCache() {
    for (auto& [asset, entry] : entries_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        if (entry.surface) SDL_FreeSurface(entry.surface);
    }
}

SpriteCache::Entry& SpriteCache::Decode(const Asset& sprite, const std::shared_ptr<const Asset>& keep) {
    const auto found = entries_.find(&sprite);
    if (found != entries_.end()) return found->second;
    Entry& entry = entries_[&sprite];
    entry.asset = keep;
    const std::string_view bytes = sprite.Bytes();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = source ? IMG_Load_RW(source, 1) : nullptr;
    if (decoded) {
        entry.surface = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(decoded);
    }
    if (!entry.surface) {
        Log::Error("The sprite " + sprite.Name() + " cannot be decoded (" + SDL_GetError() +
                   "); it is drawn as a flat rectangle");
        return entry;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, entry.surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

SDL_Texture* SpriteCache::Texture(const std::shared_ptr<const Asset>& sprite) {
    return sprite ? Decode(*sprite, sprite).texture : nullptr;
}

std::optional<float> SpriteCache::AlphaAt(const Asset& sprite, Vector2 fraction) {
    const auto found = entries_.find(&sprite);
    const SDL_Surface* surface = found == entries_.end() ? nullptr : found->second.surface;
    if (!surface) return std::nullopt;
    const int x = std::clamp(static_cast<int>(fraction.x * static_cast<float>(surface->w)), 0, surface->w - 1);
    // Fractions count from the bottom; rows from the top.
    const int y = std::clamp(static_cast<int>((1 - fraction.y) * static_cast<float>(surface->h)), 0, surface->h - 1);
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    return static_cast<float>(pixel >> 24) / 255.0f;
}

}  // namespace engine
