#include "engine/render/DrawListPainter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Error.h"
#include "engine/ui/Toolkit.h"

namespace engine {
namespace {

Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToColor(const Colour& colour) { return {Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)}; }

void Tint(SDL_Texture* texture, const Colour& colour) {
    SDL_SetTextureColorMod(texture, Byte(colour.r), Byte(colour.g), Byte(colour.b));
    SDL_SetTextureAlphaMod(texture, Byte(colour.a));
}

SDL_FRect ToFRect(const Rectangle& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// A rectangle whose edges stay inside the source.
SDL_Rect Source(float x, float y, float width, float height) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
            std::max(0, static_cast<int>(std::lround(width))), std::max(0, static_cast<int>(std::lround(height)))};
}

}  // namespace

DrawListPainter::DrawListPainter(FontFace& font, SDL_Renderer* renderer, int width, int height)
    : font_(font), renderer_(renderer), sprites_(renderer) {
    SetOutputSize(width, height);
}

DrawListPainter::~DrawListPainter() {
    for (auto& [key, glyph] : glyphs_) {
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    }
}

void DrawListPainter::SetOutputSize(int width, int height) {
    if (width < 1 || height < 1) throw ArgumentError("a renderer needs an output of at least 1 x 1 pixels");
    width_ = width;
    height_ = height;
    scale_ = std::min(static_cast<float>(width) / Toolkit::kReferenceWidth,
                      static_cast<float>(height) / Toolkit::kReferenceHeight);
    offsetX_ = (static_cast<float>(width) - Toolkit::kReferenceWidth * scale_) / 2;
    offsetY_ = (static_cast<float>(height) - Toolkit::kReferenceHeight * scale_) / 2;
}

Rectangle DrawListPainter::ToOutput(const Rectangle& canvas) const {
    // The canvas is y up from its lower left, the output y down from its upper left.
    return {offsetX_ + canvas.x * scale_, offsetY_ + (Toolkit::kReferenceHeight - canvas.y - canvas.height) * scale_,
            canvas.width * scale_, canvas.height * scale_};
}

void DrawListPainter::Paint(const DrawList& list) {
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : list.Commands()) {
        switch (command.kind) {
            case DrawKind::Rect: DrawRect(command); break;
            case DrawKind::Sprite: DrawSprite(command); break;
            case DrawKind::Glyph: DrawGlyph(command); break;
            case DrawKind::Triangles: DrawTriangles(command, list); break;
            case DrawKind::ClipPush: PushClip(command.rect); break;
            case DrawKind::ClipPop: PopClip(); break;
        }
    }
}

void DrawListPainter::DrawRect(const DrawCommand& command) {
    const SDL_Color colour = ToColor(command.colour);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    const SDL_FRect rect = ToFRect(ToOutput(command.rect));
    SDL_RenderFillRectF(renderer_, &rect);
}

void DrawListPainter::DrawSprite(const DrawCommand& command) {
    SDL_Texture* texture = sprites_.Texture(command.sprite);
    if (!texture) {
        DrawRect(command);
        return;
    }
    Tint(texture, command.colour);
    int textureWidth = 0, textureHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
    const float w = static_cast<float>(textureWidth);
    const float h = static_cast<float>(textureHeight);
    const Rectangle out = ToOutput(command.rect);
    switch (command.mode) {
        case PictureDrawMode::Whole: {
            const SDL_FRect to = ToFRect(out);
            SDL_RenderCopyF(renderer_, texture, nullptr, &to);
            break;
        }
        case PictureDrawMode::NineSlice: {
            // The border keeps its size in canvas units (one sprite pixel each), shrunk when the
            // rectangle is narrower than two borders.
            const float border = std::clamp(command.sliceBorder, 0.0f, std::min(w, h) / 2);
            const float bx = std::min(border * scale_, out.width / 2);
            const float by = std::min(border * scale_, out.height / 2);
            const float srcX[4] = {0, border, w - border, w};
            const float srcY[4] = {0, border, h - border, h};
            const float dstX[4] = {out.x, out.x + bx, out.x + out.width - bx, out.x + out.width};
            const float dstY[4] = {out.y, out.y + by, out.y + out.height - by, out.y + out.height};
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 3; ++column) {
                    const SDL_Rect from = Source(srcX[column], srcY[row], srcX[column + 1] - srcX[column],
                                                 srcY[row + 1] - srcY[row]);
                    const SDL_FRect to{dstX[column], dstY[row], dstX[column + 1] - dstX[column],
                                       dstY[row + 1] - dstY[row]};
                    if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) SDL_RenderCopyF(renderer_, texture, &from, &to);
                }
            }
            break;
        }
        case PictureDrawMode::Filled: {
            const float amount = command.fillAmount;
            if (amount <= 0) break;
            if (command.fillDirection == FillDirection::Radial) {
                DrawRadial(texture, command);
                break;
            }
            const bool across = command.fillDirection == FillDirection::Horizontal;
            // From the left, or up from the bottom.
            const SDL_Rect from = across ? Source(0, 0, w * amount, h) : Source(0, h * (1 - amount), w, h * amount);
            const SDL_FRect to = across ? SDL_FRect{out.x, out.y, out.width * amount, out.height}
                                        : SDL_FRect{out.x, out.y + out.height * (1 - amount), out.width,
                                                    out.height * amount};
            if (from.w > 0 && from.h > 0) SDL_RenderCopyF(renderer_, texture, &from, &to);
            break;
        }
    }
}

void DrawListPainter::DrawRadial(SDL_Texture* texture, const DrawCommand& command) {
    // A fan about the centre, clockwise from the top, each point where its ray meets the edge.
    constexpr int kSteps = 64;
    const Rectangle out = ToOutput(command.rect);
    const SDL_Color colour = ToColor(command.colour);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const auto at = [&](float angle) {
        const float dx = std::sin(angle);
        const float dy = -std::cos(angle);
        const float reach = std::min(std::abs(dx) > 1e-6f ? 0.5f / std::abs(dx) : 1e6f,
                                     std::abs(dy) > 1e-6f ? 0.5f / std::abs(dy) : 1e6f);
        const float u = 0.5f + dx * reach;
        const float v = 0.5f + dy * reach;
        return SDL_Vertex{{out.x + u * out.width, out.y + v * out.height}, colour, {u, v}};
    };
    geometry_.clear();
    const SDL_Vertex centre{{out.x + out.width / 2, out.y + out.height / 2}, colour, {0.5f, 0.5f}};
    const float sweep = 2 * std::numbers::pi_v<float> * command.fillAmount;
    const int steps = std::max(1, static_cast<int>(std::ceil(kSteps * command.fillAmount)));
    for (int i = 0; i < steps; ++i) {
        geometry_.push_back(centre);
        geometry_.push_back(at(sweep * static_cast<float>(i) / static_cast<float>(steps)));
        geometry_.push_back(at(sweep * static_cast<float>(i + 1) / static_cast<float>(steps)));
    }
    SDL_RenderGeometry(renderer_, texture, geometry_.data(), static_cast<int>(geometry_.size()), nullptr, 0);
}

void DrawListPainter::DrawGlyph(const DrawCommand& command) {
    const int32_t size = std::max(1, static_cast<int32_t>(std::lround(static_cast<float>(command.fontSize) * scale_)));
    const Glyph& glyph = GlyphFor(command.character, size);
    if (!glyph.texture) return;
    Tint(glyph.texture, command.colour);
    const Rectangle out = ToOutput(command.rect);
    const SDL_FRect to{std::round(out.x), std::round(out.y), static_cast<float>(glyph.width),
                       static_cast<float>(glyph.height)};
    SDL_RenderCopyF(renderer_, glyph.texture, nullptr, &to);
}

const DrawListPainter::Glyph& DrawListPainter::GlyphFor(char32_t character, int32_t size) {
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(size)) << 32) | character;
    const auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    Glyph& glyph = glyphs_[key];
    SDL_Surface* surface = font_.RenderGlyph(character, size);
    ++glyphsRendered_;
    if (!surface) return glyph;
    glyph.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    glyph.width = surface->w;
    glyph.height = surface->h;
    SDL_FreeSurface(surface);
    if (glyph.texture) SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
    return glyph;
}

void DrawListPainter::DrawTriangles(const DrawCommand& command, const DrawList& list) {
    geometry_.clear();
    const auto& vertices = list.Vertices();
    for (uint32_t i = 0; i < command.vertexCount; ++i) {
        const MeshVertex& vertex = vertices[command.firstVertex + i];
        const float x = offsetX_ + vertex.position.x * scale_;
        const float y = offsetY_ + (Toolkit::kReferenceHeight - vertex.position.y) * scale_;
        geometry_.push_back(SDL_Vertex{{x, y}, ToColor(vertex.colour), {0, 0}});
    }
    SDL_RenderGeometry(renderer_, nullptr, geometry_.data(), static_cast<int>(geometry_.size()), nullptr, 0);
}

void DrawListPainter::PushClip(const Rectangle& clip) {
    clips_.push_back(clip);
    ApplyClip();
}

void DrawListPainter::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void DrawListPainter::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rectangle out = ToOutput(clips_.back());
    const int left = static_cast<int>(std::floor(out.x));
    const int top = static_cast<int>(std::floor(out.y));
    const int right = static_cast<int>(std::ceil(out.x + out.width));
    const int bottom = static_cast<int>(std::ceil(out.y + out.height));
    // An empty clip would mean no clip to SDL; a rectangle off the output clips everything.
    const SDL_Rect rect = right > left && bottom > top ? SDL_Rect{left, top, right - left, bottom - top}
                                                       : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace engine
