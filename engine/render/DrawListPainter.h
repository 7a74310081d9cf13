#pragma once
// DrawListPainter: draws a DrawList onto an SDL renderer of any kind: the software renderer of a
// screenshot or the window's renderer, accelerated or not. The canvas (the 1080 x 1920 reference
// screen) is scaled to the output by the smaller of the two ratios and centred, black bars beside
// or above it.
//
// Glyphs are rendered once per size and character into a glyph cache and drawn at the layout's
// quads, so a frame whose texts are unchanged renders no glyph; sprites are decoded once (a
// sprite that cannot be decoded is logged once and drawn as a flat rectangle in its colour).
// The caches hold textures of the renderer, which must outlive the painter.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Rectangle.h"
#include "engine/render/FontFace.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class DrawListPainter {
public:
    // ArgumentError for an output below 1 x 1 pixels.
    DrawListPainter(FontFace& font, SDL_Renderer* renderer, int width, int height);
    ~DrawListPainter();
    DrawListPainter(const DrawListPainter&) = delete;
    DrawListPainter& operator=(const DrawListPainter&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A window that was resized; ArgumentError as the constructor.
    void SetOutputSize(int width, int height);
    // Clears the output and draws the list; the caller presents it.
    void Paint(const DrawList& list);
    // Output pixels of a canvas rectangle.
    Rectangle ToOutput(const Rectangle& canvas) const;

    // Glyphs rendered into the cache so far.
    uint64_t GlyphsRendered() const { return glyphsRendered_; }
    SpriteCache& Sprites() { return sprites_; }

private:
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    void DrawRect(const DrawCommand& command);
    void DrawSprite(const DrawCommand& command);
    void DrawGlyph(const DrawCommand& command);
    void DrawTriangles(const DrawCommand& command, const DrawList& list);
    void DrawRadial(SDL_Texture* texture, const DrawCommand& command);
    void PushClip(const Rectangle& clip);
    void PopClip();
    void ApplyClip();
    const Glyph& GlyphFor(char32_t character, int32_t size);

    FontFace& font_;
    SDL_Renderer* renderer_;
    int width_ = 0;
    int height_ = 0;
    float scale_ = 1;
    float offsetX_ = 0;
    float offsetY_ = 0;
    SpriteCache sprites_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<Rectangle> clips_;
    std::vector<SDL_Vertex> geometry_;
    uint64_t glyphsRendered_ = 0;
};

}  // namespace engine
