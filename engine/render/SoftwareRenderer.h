#pragma once
// SoftwareRenderer: draws a DrawList (DrawListPainter.h) with SDL's software renderer onto an
// offscreen surface, so it needs no display: headless runs and tests render the same as a window
// would. Headless screenshots are 540 x 960, the reference at half scale.
//
//   SoftwareRenderer renderer(font);            // 540 x 960
//   renderer.Render(toolkit.Frame());
//   renderer.SavePng("out.png", error);

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Rectangle.h"
#include "engine/render/DrawListPainter.h"
#include "engine/render/FontFace.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SoftwareRenderer {
public:
    static constexpr int kScreenshotWidth = 540;
    static constexpr int kScreenshotHeight = 960;

    // ArgumentError for a size below 1; Error when SDL cannot make the surface.
    explicit SoftwareRenderer(FontFace& font, int width = kScreenshotWidth, int height = kScreenshotHeight);
    ~SoftwareRenderer();
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void Render(const DrawList& list);
    // Writes the last render as a PNG; false, with the reason in error, when it cannot.
    bool SavePng(const std::filesystem::path& file, std::string& error) const;
    // Red, green, blue, alpha of an output pixel (0, 0 the upper left).
    std::array<uint8_t, 4> Pixel(int x, int y) const;
    // Output pixels of a canvas rectangle.
    Rectangle ToOutput(const Rectangle& canvas) const;

    // Glyphs rendered into the cache so far.
    uint64_t GlyphsRendered() const { return painter_->GlyphsRendered(); }
    SpriteCache& Sprites() { return painter_->Sprites(); }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListPainter> painter_;
};

}  // namespace engine
