#pragma once
// FontFace: one font file (the CJK font by default), opened through SDL_ttf at each size asked.
// It is the font metrics the interface lays texts out with (IFontMetrics), the same headless and
// in a window, and it renders the glyphs the renderer caches. A character the font lacks is
// measured and drawn as U+FFFD. Needs no display. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/IFontMetrics.h"

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

class FontFace final : public IFontMetrics {
public:
    // Where Debian's fonts-wqy-microhei puts its font.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr const char* kDefaultPackage = "fonts-wqy-microhei";

    // nullptr, with the reason in error, when the file cannot be opened as a font (for the
    // default path the reason names the package to install).
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, std::string& error);
    ~FontFace() override;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::filesystem::path& File() const { return file_; }

    float Advance(char32_t character, int32_t size) override;
    LineMetrics Line(int32_t size) override;
    // The glyph in white on clear, the height of a line and as wide as its advance; the caller
    // frees it. nullptr when SDL_ttf cannot render it.
    SDL_Surface* RenderGlyph(char32_t character, int32_t size);

private:
    FontFace(std::filesystem::path file, _TTF_Font* first, int32_t firstSize);
    _TTF_Font* AtSize(int32_t size);
    char32_t Drawable(_TTF_Font* font, char32_t character) const;

    std::filesystem::path file_;
    std::unordered_map<int32_t, _TTF_Font*> sizes_;
    std::unordered_map<uint64_t, float> advances_;
};

}  // namespace engine
