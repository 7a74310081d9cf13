#pragma once
// MixerAudioOutput: the sound device, through SDL_mixer: each voice on a mixer channel, with its
// volume, loop and pause. Clips are decoded (WAV, Ogg Vorbis) the first time they play and kept.
// Opened by the windowed driver, which installs it (IAudioOutput::Install). Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/IAudioOutput.h"
#include "engine/resources/Asset.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioOutput final : public IAudioOutput {
public:
    // nullptr, with the reason in error, when no sound device can be opened.
    static std::unique_ptr<MixerAudioOutput> Open(std::string& error);
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    Voice Start(const AudioClip& clip, bool loop, float volume) override;
    void SetVolume(Voice voice, float volume) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void Stop(Voice voice) override;
    void HoldAll(bool held) override;

private:
    struct Channel {
        uint64_t serial = 0;
        bool pausedOnItsOwn = false;
    };
    struct Decoded {
        std::shared_ptr<const Asset> asset;
        Mix_Chunk* chunk = nullptr;
    };

    MixerAudioOutput() = default;
    // nullptr when the clip cannot be decoded (logged once).
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    bool Owns(Voice voice) const;
    int PlayOnAFreeChannel(Mix_Chunk* chunk, bool loop);

    std::unordered_map<const Asset*, Decoded> decoded_;
    std::vector<Channel> channels_;
    uint64_t nextSerial_ = 1;
    bool held_ = false;
};

}  // namespace engine
