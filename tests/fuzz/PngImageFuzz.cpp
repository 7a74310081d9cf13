// The PNG decoder on the bytes a web reply or a cache file brings (what the downloaded-image cache
// decodes): a picture it takes has the size its header gives, within the limit, and four bytes for
// every pixel; anything else is none, never a crash or a read out of bounds. Input: the file's
// bytes. Seeds: the test pictures, one of each colour type.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/images/IImageDecoder.h"
#include "tests/fuzz/FuzzHarness.h"
#include "tests/support/FixtureImages.h"

namespace fuzz {

void WriteSeeds(SeedWriter& seeds) {
    for (const char* name : {"Rgba3x2", "Grey4x4", "Palette2x2", "Rgb16Bit2x1"}) {
        seeds.Add(name, testsupport::FixtureImage(std::string(name) + ".png"));
    }
}

void FuzzOne(std::span<const std::uint8_t> input) {
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    const engine::IImageDecoder& decoder = engine::IImageDecoder::Default();
    const std::optional<engine::ImageSize> size = decoder.ReadSize(bytes);
    const std::optional<engine::DecodedImage> image = decoder.Decode(bytes);
    if (!size) {
        Check(!image, "a picture whose header is refused is not decoded");
        return;
    }
    Reached();
    Check(size->width > 0 && size->height > 0, "a size is positive");
    Check(int64_t{size->width} * size->height <= engine::IImageDecoder::kMaxPixels, "a size is within the limit");
    if (!image) return;
    Check(image->size == *size, "the decoded size is the header's");
    Check(image->rgba.size() == std::size_t(4) * size->width * size->height, "four bytes a pixel");
}

}  // namespace fuzz
