/*
 * Turns a loaded sound asset into a clip by working out its length from a few header fields,
 * without decoding any audio. Load fetches the asset and passes it to FromAsset, which tries the
 * WAV reader and then the Ogg reader. Each reader checks its bounds before using the little-endian
 * helpers, and returns nothing for bytes it cannot measure.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Little-endian reads; the caller has checked the bounds.
uint32_t U32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    // Starts at the highest byte, so the bytes 44 AC 00 00 (hex) give 44100. The cast to uint8_t
    // keeps a byte above 7F from being sign-extended.
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return value;
}


int64_t I64(std::string_view bytes, size_t at) {
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return static_cast<int64_t>(value);
}

// The fixed part of an Ogg page header; the segment table follows it.
constexpr size_t kOggPageHeader = 27;

}  // namespace

std::optional<double> AudioClip::WavLength(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    uint32_t byteRate = 0;
    std::optional<uint32_t> dataSize;
    // The chunks start after the 12-byte RIFF/WAVE header.
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const uint32_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size()) return std::nullopt;
            // The byte rate sits 8 bytes into the format chunk, after the format tag, channel
            // count and sample rate.
            byteRate = U32(bytes, body + 8);
        } else if (id == "data") {
            // A writer that streamed the file may leave the size too large; the bytes there count.
            dataSize = static_cast<uint32_t>(std::min<size_t>(size, bytes.size() - body));
            // The walk ends at the sound data, so a format chunk has to come before it; otherwise
            // byteRate is still 0 and there is no length.
            break;
        }
        // Chunks are padded to an even size.
        const size_t next = body + static_cast<size_t>(size) + (size & 1u);
        // Where size_t is 32 bits a huge chunk size can wrap the sum, and the walk would then go
        // backwards and might not end.
        if (next <= at) return std::nullopt;
        at = next;
    }
    if (byteRate == 0 || !dataSize) return std::nullopt;
    // At 176400 bytes per second, 352800 bytes of data last 2 seconds.
    return static_cast<double>(*dataSize) / byteRate;
}

std::optional<double> AudioClip::OggLength(std::string_view bytes) {
    // The first page carries the Vorbis identification header with the sample rate; the last
    // page's granule position is the number of samples.
    if (bytes.size() < kOggPageHeader || bytes.substr(0, 4) != "OggS") return std::nullopt;
    const size_t segments = static_cast<uint8_t>(bytes[26]);
    // The first packet begins after the segment table, one byte per segment: with one segment it
    // starts at 28.
    const size_t packet = kOggPageHeader + segments;
    if (packet + 16 > bytes.size() || bytes.substr(packet, 7) != std::string_view("\x01vorbis", 7)) return std::nullopt;
    // The rate follows the packet type (1 byte), "vorbis" (6), the version (4) and the channel
    // count (1), hence offset 12.
    const uint32_t rate = U32(bytes, packet + 12);
    if (rate == 0) return std::nullopt;
    const size_t last = bytes.rfind("OggS");
    if (last == std::string_view::npos || last + kOggPageHeader > bytes.size()) return std::nullopt;
    const int64_t granule = I64(bytes, last + 6);
    // A granule position of -1 marks a page on which no packet ends, so it gives no sample count.
    if (granule < 0) return std::nullopt;
    return static_cast<double>(granule) / rate;
}

std::optional<AudioClip> AudioClip::FromAsset(std::shared_ptr<const Asset> asset) {
    if (!asset) return std::nullopt;
    std::optional<double> length = WavLength(asset->Bytes());
    if (!length) length = OggLength(asset->Bytes());
    if (!length) return std::nullopt;
    return AudioClip(std::move(asset), *length);
}

std::optional<AudioClip> AudioClip::Load(std::string_view path) {
    std::shared_ptr<const Asset> asset = Resources::Instance().LoadBinary(path);
    // A missing asset returns without a message from here; only a file that loaded but could not
    // be measured is logged below.
    if (!asset) return std::nullopt;
    std::optional<AudioClip> clip = FromAsset(asset);
    if (!clip) Log::Error("The sound " + std::string(path) + " is neither a WAV nor an Ogg Vorbis file");
    return clip;
}

std::string AudioClip::Name() const { return asset_ ? std::string(asset_->OwnName()) : std::string(); }

}  // namespace engine
