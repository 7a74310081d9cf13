#pragma once
// IImageDecoder: pictures from their file bytes. The bytes are outside input (downloaded, or read
// back from a cache), so every decoder refuses, as none, whatever it cannot read whole: bytes of
// another format, a truncated or damaged file, or a picture larger than kMaxPixels, which is
// refused from its header before any pixel memory is taken.
//
//     if (std::optional<engine::DecodedImage> image = engine::IImageDecoder::Default().Decode(bytes)) ...
//
// Default() is the PNG decoder (PngImageDecoder). Stateless; safe from any thread.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct ImageSize {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const ImageSize&) const = default;
};

// Four bytes a pixel, red, green, blue and alpha, rows from the top.
struct DecodedImage {
    ImageSize size;
    std::vector<uint8_t> rgba;
};

class IImageDecoder {
public:
    // 4096 x 4096: far beyond any picture the game shows, and 64 MiB of pixels at most.
    static constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

    virtual ~IImageDecoder() = default;
    // The size its header gives, without decoding the pixels.
    virtual std::optional<ImageSize> ReadSize(std::string_view bytes) const = 0;
    virtual std::optional<DecodedImage> Decode(std::string_view bytes) const = 0;

    static const IImageDecoder& Default();
};

}  // namespace engine
