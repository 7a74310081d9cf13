#pragma once
// FixedWidthMetrics: every character one font size wide, a line one font size tall (ascent 0.8,
// descent 0.2 of it); positions in tests follow from counting characters.

#include "engine/ui/IFontMetrics.h"

namespace engine {

class FixedWidthMetrics final : public IFontMetrics {
public:
    float Advance(char32_t /*character*/, int32_t size) override { return static_cast<float>(size); }
    LineMetrics Line(int32_t size) override {
        return {0.8f * static_cast<float>(size), 0.2f * static_cast<float>(size)};
    }
};

}  // namespace engine
