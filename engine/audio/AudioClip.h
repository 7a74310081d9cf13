#pragma once
// AudioClip: a sound the game plays, as a value: the loaded asset (a WAV or Ogg Vorbis file) and its
// length in seconds, read from the file's header when it loads. A scene file names a clip by its
// resource path, as a sprite; a file whose length cannot be read is no clip (logged).
// Two clips are equal when they are the same asset.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TypeBuilder.h"
#include "engine/resources/Asset.h"

namespace engine {

class AudioClip {
public:
    AudioClip() = default;
    // Reads the length from the asset's bytes; none when they are neither WAV nor Ogg Vorbis.
    static std::optional<AudioClip> FromAsset(std::shared_ptr<const Asset> asset);
    // The clip at a resource path (Resources::Instance()): "Audio/YX_Touch" is assets/Audio/YX_Touch.wav or .ogg.
    static std::optional<AudioClip> Load(std::string_view path);

    // Seconds of sound; none when the bytes are not a clip.
    static std::optional<double> WavLength(std::string_view bytes);
    static std::optional<double> OggLength(std::string_view bytes);

    const std::shared_ptr<const Asset>& GetAsset() const { return asset_; }
    bool IsEmpty() const { return !asset_; }
    double Length() const { return length_; }
    // Empty for an empty clip.
    std::string Name() const;

    bool operator==(const AudioClip& other) const { return asset_ == other.asset_; }
    std::string ToString() const { return "AudioClip " + Name(); }

private:
    AudioClip(std::shared_ptr<const Asset> asset, double length) : asset_(std::move(asset)), length_(length) {}

    std::shared_ptr<const Asset> asset_;
    double length_ = 0;
};
ENGINE_VALUE_TYPE(AudioClip, &AudioClip::Load)

}  // namespace engine
