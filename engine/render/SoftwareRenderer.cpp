#include "engine/render/SoftwareRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/Error.h"

namespace engine {

SoftwareRenderer::SoftwareRenderer(FontFace& font, int width, int height) : width_(width), height_(height) {
    if (width < 1 || height < 1) throw ArgumentError("a renderer needs an output of at least 1 x 1 pixels");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        const std::string reason = SDL_GetError();
        if (surface_) SDL_FreeSurface(surface_);
        throw Error("the software renderer could not start: " + reason);
    }
    painter_ = std::make_unique<DrawListPainter>(font, renderer_, width, height);
}

SoftwareRenderer::~SoftwareRenderer() {
    // The painter's textures belong to the renderer.
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

Rectangle SoftwareRenderer::ToOutput(const Rectangle& canvas) const { return painter_->ToOutput(canvas); }

void SoftwareRenderer::Render(const DrawList& list) {
    painter_->Paint(list);
    SDL_RenderPresent(renderer_);
}

bool SoftwareRenderer::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (IMG_SavePNG(surface_, file.c_str()) == 0) return true;
    error = "the screenshot " + file.string() + " cannot be written: " + SDL_GetError();
    return false;
}

std::array<uint8_t, 4> SoftwareRenderer::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw ArgumentError("no such pixel");
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel),
            static_cast<uint8_t>(pixel >> 24)};
}

}  // namespace engine
