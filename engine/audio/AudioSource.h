#pragma once
// AudioSource: a component that plays a clip: volume (0 to 1), mute, loop, pitch, and play on
// start. Play starts the clip from the beginning; Pause holds it where it is, Resume goes on, Stop
// ends it and rewinds. A source plays on real time (the time scale does not slow it): it stops by
// itself after its clip's length unless it loops. SetGlobalPause holds every source at once, as
// a phone does when the game goes to the background; a source paused on its own stays paused
// after it. A source that goes out of effect stops.
//
// It is heard through the installed IAudioOutput, if any; pitch is kept but not heard. Each source
// records what it was asked, with the frame (the last kRequestsKept requests), so a test can follow
// a fade frame by frame without a sound device.

#include <cstdint>
#include <deque>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/IAudioOutput.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_OBJECT(AudioSource, Component)
public:
    enum class Asked : uint8_t { Play, Stop, Pause, Resume, Volume, Mute };
    struct Request {
        uint64_t frame = 0;
        Asked asked = Asked::Play;
        // The volume heard from then on: 0 while muted.
        float volume = 0;
    };
    static constexpr size_t kRequestsKept = 256;

    ~AudioSource() override;

    const AudioClip& Clip() const { return clip_; }
    // Stops what was playing.
    void SetClip(const AudioClip& clip);
    float Volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    bool PlayOnStart() const { return playOnStart_; }
    void SetPlayOnStart(bool play) { playOnStart_ = play; }

    // Nothing happens without a clip.
    void Play();
    void Stop();
    void Pause();
    void Resume();
    // Playing and not paused on its own (the global pause does not change it).
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    double Position() const { return position_; }
    void Rewind();

    static void SetGlobalPause(bool paused);
    static bool GlobalPause();

    const std::deque<Request>& Requests() const { return requests_; }

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    enum class State : uint8_t { Stopped, Playing, Paused };
    static void Describe(TypeBuilder<AudioSource>& t);

    float Heard() const { return mute_ ? 0.0f : volume_; }
    void Record(Asked asked);
    void StartVoice();
    void StopVoice();

    AudioClip clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    float pitch_ = 1;
    bool playOnStart_ = false;
    State state_ = State::Stopped;
    double position_ = 0;
    // The frame Play was asked in: that frame's time passed before it.
    uint64_t startFrame_ = 0;
    IAudioOutput::Voice voice_;
    IAudioOutput* voiceOutput_ = nullptr;
    std::deque<Request> requests_;
};

}  // namespace engine
