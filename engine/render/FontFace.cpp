#include "engine/render/FontFace.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int32_t kProbeSize = 16;
// Sizes are clamped so a silly font size cannot ask FreeType for a giant or empty face.
constexpr int32_t kSmallest = 1;
constexpr int32_t kLargest = 1000;

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("the font library could not start: ") + TTF_GetError();
        return nullptr;
    }
    _TTF_Font* font = TTF_OpenFont(file.c_str(), kProbeSize);
    if (!font) {
        error = "the font " + file.string() + " cannot be opened (" + TTF_GetError() + ")";
        if (file == kDefaultPath) error += std::string("; install the Debian package ") + kDefaultPackage;
        return nullptr;
    }
    return std::unique_ptr<FontFace>(new FontFace(file, font, kProbeSize));
}

FontFace::FontFace(std::filesystem::path file, _TTF_Font* first, int32_t firstSize) : file_(std::move(file)) {
    sizes_.emplace(firstSize, first);
}

FontFace::~FontFace() {
    for (const auto& [size, font] : sizes_) TTF_CloseFont(font);
}

_TTF_Font* FontFace::AtSize(int32_t size) {
    size = std::clamp(size, kSmallest, kLargest);
    if (const auto found = sizes_.find(size); found != sizes_.end()) return found->second;
    _TTF_Font* font = TTF_OpenFont(file_.c_str(), size);
    if (!font) {
        // The file opened before, so this is memory or FreeType; the probe size still measures.
        Log::Error("The font " + file_.string() + " could not be opened at size " + std::to_string(size) + ": " +
                   TTF_GetError());
        font = sizes_.at(kProbeSize);
    }
    sizes_.emplace(size, font);
    return font;
}

char32_t FontFace::Drawable(_TTF_Font* font, char32_t character) const {
    return TTF_GlyphIsProvided32(font, character) ? character : U'\uFFFD';
}

float FontFace::Advance(char32_t character, int32_t size) {
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(size)) << 32) | character;
    if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
    _TTF_Font* font = AtSize(size);
    int advance = 0;
    if (TTF_GlyphMetrics32(font, Drawable(font, character), nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        advance = 0;
    }
    const float width = static_cast<float>(advance);
    advances_.emplace(key, width);
    return width;
}

LineMetrics FontFace::Line(int32_t size) {
    _TTF_Font* font = AtSize(size);
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font))};
}

SDL_Surface* FontFace::RenderGlyph(char32_t character, int32_t size) {
    _TTF_Font* font = AtSize(size);
    return TTF_RenderGlyph32_Blended(font, Drawable(font, character), SDL_Color{255, 255, 255, 255});
}

}  // namespace engine
