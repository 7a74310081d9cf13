#pragma once
// PngImageDecoder: PNG files through libpng's simplified reader, every colour type and bit depth
// made into 8-bit RGBA. Errors and warnings of the library stay inside it: a file it cannot read
// whole is none, never a partial picture.

#include "engine/images/IImageDecoder.h"

namespace engine {

class PngImageDecoder final : public IImageDecoder {
public:
    std::optional<ImageSize> ReadSize(std::string_view bytes) const override;
    std::optional<DecodedImage> Decode(std::string_view bytes) const override;
};

}  // namespace engine
