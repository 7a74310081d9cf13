#include "engine/images/PngImageDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/FixtureImages.h"

namespace {

using engine::ImageSize;

using testsupport::FixtureImage;

std::vector<uint8_t> Pixel(const engine::DecodedImage& image, int x, int y) {
    const auto at = image.rgba.begin() + 4 * (y * image.size.width + x);
    return {at, at + 4};
}

TEST(PngImageDecoderTest, EveryColourTypeBecomesRgba) {
    const engine::PngImageDecoder decoder;
    struct Case {
        const char* file;
        ImageSize size;
        int x, y;
        std::vector<uint8_t> pixel;
    };
    const Case cases[] = {
        {"Rgba3x2.png", {3, 2}, 2, 1, {128, 128, 128, 128}},
        {"Rgba3x2.png", {3, 2}, 1, 0, {0, 255, 0, 255}},
        {"Grey4x4.png", {4, 4}, 1, 2, {144, 144, 144, 255}},
        {"Palette2x2.png", {2, 2}, 1, 0, {0, 0, 255, 0}},
        {"Rgb16Bit2x1.png", {2, 1}, 1, 0, {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        const std::string bytes = FixtureImage(c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        EXPECT_EQ(decoder.ReadSize(bytes), c.size) << c.file;
        const std::optional<engine::DecodedImage> image = decoder.Decode(bytes);
        ASSERT_TRUE(image) << c.file;
        EXPECT_EQ(image->size, c.size) << c.file;
        ASSERT_EQ(image->rgba.size(), size_t(4 * c.size.width * c.size.height)) << c.file;
        EXPECT_EQ(Pixel(*image, c.x, c.y), c.pixel) << c.file;
    }
}

TEST(PngImageDecoderTest, WhatIsNotAWholePictureIsNone) {
    const engine::PngImageDecoder decoder;
    const std::string png = FixtureImage("Rgba3x2.png");
    std::string damaged = png;
    damaged[damaged.find("IDAT") + 6] ^= 0x5A;  // inside the compressed pixels; the chunk's checksum no longer fits
    std::string noEnd = png.substr(0, png.find("IDAT") + 8);
    // A text chunk after the header that claims 735 MB, in a file of a few bytes more.
    std::string overlong = png.substr(0, 33) + std::string("\x2B\xD0\x34\x9E", 4) + "iTXt" + png.substr(33);

    const std::pair<const char*, std::string> cases[] = {
        {"nothing", ""},
        {"text", "<html>Not found</html>"},
        {"a JPEG's start", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11)},
        {"the signature alone", png.substr(0, 8)},
        {"the header alone", png.substr(0, 33)},
        {"cut in the pixels", noEnd},
        {"damaged pixels", damaged},
        {"a chunk longer than the file", overlong},
    };
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(decoder.Decode(bytes)) << what;
}

// The fixture with another width and height in its header (and the header's checksum made right).
std::string WithSize(uint32_t width, uint32_t height) {
    std::string png = FixtureImage("Rgba3x2.png");
    const size_t ihdr = png.find("IHDR");
    for (int i = 0; i < 4; ++i) {
        png[ihdr + 4 + i] = static_cast<char>(width >> (24 - 8 * i));
        png[ihdr + 8 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = ihdr; i < ihdr + 17; ++i) {
        crc ^= static_cast<uint8_t>(png[i]);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    crc ^= 0xFFFFFFFF;
    for (int i = 0; i < 4; ++i) png[ihdr + 17 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

TEST(PngImageDecoderTest, APictureOverTheLimitIsRefusedFromItsHeader) {
    const engine::PngImageDecoder decoder;
    EXPECT_EQ(decoder.ReadSize(WithSize(4096, 4096)), (ImageSize{4096, 4096}));
    EXPECT_FALSE(decoder.Decode(WithSize(4096, 4096))) << "too few pixels for that size";
    EXPECT_FALSE(decoder.ReadSize(WithSize(4097, 4096)));
    EXPECT_FALSE(decoder.Decode(WithSize(4097, 4096)));
    EXPECT_FALSE(decoder.ReadSize(WithSize(0x7FFFFFFF, 0x7FFFFFFF)));
}

}  // namespace
