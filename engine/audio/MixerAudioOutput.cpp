#include "engine/audio/MixerAudioOutput.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kFirstChannels = 16;
// A busy scene may not take the mixer beyond this many sounds at once.
constexpr int kMostChannels = 256;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Ogg clips decode through a library SDL_mixer loads on demand; without it only WAV plays.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Message(std::string("Ogg clips will not play: ") + Mix_GetError());
    std::unique_ptr<MixerAudioOutput> output(new MixerAudioOutput());
    output->channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
    return output;
}

MixerAudioOutput::~MixerAudioOutput() {
    Mix_HaltChannel(-1);
    for (auto& [key, decoded] : decoded_) {
        if (decoded.chunk) Mix_FreeChunk(decoded.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioOutput::ChunkFor(const AudioClip& clip) {
    const auto found = decoded_.find(clip.GetAsset().get());
    if (found != decoded_.end()) return found->second.chunk;
    Decoded& decoded = decoded_[clip.GetAsset().get()];
    decoded.asset = clip.GetAsset();
    const std::string_view bytes = clip.GetAsset()->Bytes();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    decoded.chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!decoded.chunk) Log::Error("The sound " + clip.Name() + " cannot be decoded: " + Mix_GetError());
    return decoded.chunk;
}

int MixerAudioOutput::PlayOnAFreeChannel(Mix_Chunk* chunk, bool loop) {
    const int loops = loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0 && static_cast<int>(channels_.size()) < kMostChannels) {
        channels_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2)));
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    return channel;
}

IAudioOutput::Voice MixerAudioOutput::Start(const AudioClip& clip, bool loop, float volume) {
    if (clip.IsEmpty()) return {};
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return {};
    const int channel = PlayOnAFreeChannel(chunk, loop);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) return {};
    Mix_Volume(channel, MixerVolume(volume));
    if (held_) Mix_Pause(channel);
    Channel& state = channels_[static_cast<size_t>(channel)];
    state = {nextSerial_++, false};
    return {channel, state.serial};
}

bool MixerAudioOutput::Owns(Voice voice) const {
    return voice.channel >= 0 && voice.channel < static_cast<int>(channels_.size()) &&
           channels_[static_cast<size_t>(voice.channel)].serial == voice.serial;
}

void MixerAudioOutput::SetVolume(Voice voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

void MixerAudioOutput::Pause(Voice voice) {
    if (!Owns(voice)) return;
    channels_[static_cast<size_t>(voice.channel)].pausedOnItsOwn = true;
    Mix_Pause(voice.channel);
}

void MixerAudioOutput::Resume(Voice voice) {
    if (!Owns(voice)) return;
    channels_[static_cast<size_t>(voice.channel)].pausedOnItsOwn = false;
    if (!held_) Mix_Resume(voice.channel);
}

void MixerAudioOutput::Stop(Voice voice) {
    if (!Owns(voice)) return;
    // The channel is free again; a voice that was here is no longer.
    channels_[static_cast<size_t>(voice.channel)] = {};
    Mix_HaltChannel(voice.channel);
}

void MixerAudioOutput::HoldAll(bool held) {
    held_ = held;
    for (size_t i = 0; i < channels_.size(); ++i) {
        const int channel = static_cast<int>(i);
        if (held) {
            Mix_Pause(channel);
        } else if (!channels_[i].pausedOnItsOwn) {
            Mix_Resume(channel);
        }
    }
}

}  // namespace engine
