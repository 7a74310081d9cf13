#include "engine/images/PngImageDecoder.h"

#include <png.h>

namespace engine {
namespace {

// Whether every chunk lies within the bytes. A chunk whose length claims more than is there
// would have the reader take and fill a buffer of that length (hundreds of megabytes from a few
// bytes of a web reply) before it finds the end, so such bytes are refused before it starts.
bool ChunksFitIn(std::string_view bytes) {
    constexpr size_t kSignature = 8;
    constexpr size_t kChunkFrame = 12;  // length, type and checksum
    size_t at = kSignature;
    while (at + kChunkFrame <= bytes.size()) {
        uint32_t length = 0;
        for (int i = 0; i < 4; ++i) length = (length << 8) | static_cast<uint8_t>(bytes[at + i]);
        if (length > bytes.size() - at - kChunkFrame) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += kChunkFrame + length;
    }
    return true;
}

// A png_image that is freed however the read ends.
class PngReader {
public:
    PngReader() {
        image_.version = PNG_IMAGE_VERSION;
    }
    ~PngReader() { png_image_free(&image_); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Reads the header; false for bytes that are no PNG or a picture over the limit.
    bool Begin(std::string_view bytes) {
        if (bytes.empty() || !ChunksFitIn(bytes)) return false;
        if (!png_image_begin_read_from_memory(&image_, bytes.data(), bytes.size())) return false;
        return image_.width > 0 && image_.height > 0 &&
               int64_t{image_.width} * int64_t{image_.height} <= IImageDecoder::kMaxPixels;
    }
    ImageSize Size() const { return {static_cast<int32_t>(image_.width), static_cast<int32_t>(image_.height)}; }

    bool Finish(std::vector<uint8_t>& rgba) {
        image_.format = PNG_FORMAT_RGBA;
        rgba.resize(PNG_IMAGE_SIZE(image_));
        return png_image_finish_read(&image_, nullptr, rgba.data(), 0, nullptr) != 0;
    }

private:
    png_image image_{};
};

}  // namespace

std::optional<ImageSize> PngImageDecoder::ReadSize(std::string_view bytes) const {
    PngReader reader;
    if (!reader.Begin(bytes)) return std::nullopt;
    return reader.Size();
}

std::optional<DecodedImage> PngImageDecoder::Decode(std::string_view bytes) const {
    PngReader reader;
    if (!reader.Begin(bytes)) return std::nullopt;
    DecodedImage image{reader.Size(), {}};
    if (!reader.Finish(image.rgba)) return std::nullopt;
    return image;
}

}  // namespace engine
