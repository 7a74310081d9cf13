#pragma once
// TextCache: the laid-out text of every label drawn, kept from frame to frame and built again
// only when the label's text, settings or rectangle changed, so a frame whose texts are
// unchanged lays out none. Entries of labels a frame did not draw are dropped when the next begins.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/Rectangle.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Label;

class TextCache {
public:
    explicit TextCache(IFontMetrics& metrics) : metrics_(metrics) {}

    // The label's text laid out in the box (canvas units).
    const TextLayout& Get(const Label& label, const Rectangle& box);
    // The layout drawn this frame for a label, or nullptr.
    const TextLayout* Find(uint64_t labelId) const;
    // Before a frame's texts: forgets the labels the last frame did not draw.
    void BeginFrame();
    // How many layouts were built since the cache was made.
    uint64_t Builds() const { return builds_; }

private:
    struct Entry {
        TextLayout layout;
        std::string text;
        TextSettings settings;
        Rectangle box;
        uint64_t frame = 0;
        bool built = false;
    };

    IFontMetrics& metrics_;
    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t frame_ = 0;
    size_t seen_ = 0;
    uint64_t builds_ = 0;
};

}  // namespace engine
