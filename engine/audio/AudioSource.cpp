/*
 * Keeps a sound's state and position on the game's own clock and mirrors them to the installed
 * output, if there is one. Play starts a voice and OnFrame advances the position until the clip
 * ends or wraps, so timing does not depend on a sound device. Every call to the output first
 * checks that the voice belongs to the output now installed. Requests are recorded after the state
 * has changed, so the logged volume is the new one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {
namespace {

// Shared by all sources; OnFrame reads it, and each source's own state is left alone.
bool globalPause = false;

// Sums of frame steps fall a hair short of the length they add up to.
constexpr double kLengthSlack = 1e-9;

}  // namespace

ENGINE_REGISTER(AudioSource)

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Property("clip", &AudioSource::Clip, &AudioSource::SetClip);
    t.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    t.Property("mute", &AudioSource::Mute, &AudioSource::SetMute);
    t.Property("loop", &AudioSource::Loop, &AudioSource::SetLoop);
    t.Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    t.Property("playOnStart", &AudioSource::PlayOnStart, &AudioSource::SetPlayOnStart);
}

// Ends the voice without going through Stop, so destruction records no request and does not ask
// the runtime for a frame number.
AudioSource::~AudioSource() { StopVoice(); }

void AudioSource::SetClip(const AudioClip& clip) {
    if (clip == clip_) return;
    // Stops before the clip is replaced, since the voice and position belong to the old one.
    if (state_ != State::Stopped) Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    // 2.5 becomes 1 and -1 becomes 0. NaN is handled first because comparisons with it are false,
    // so the clamp could let it through.
    const float clamped = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (clamped == volume_) return;
    volume_ = clamped;
    if (IAudioOutput* output = IAudioOutput::Installed(); output && output == voiceOutput_) output->SetVolume(voice_, Heard());
    Record(Asked::Volume);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    if (IAudioOutput* output = IAudioOutput::Installed(); output && output == voiceOutput_) output->SetVolume(voice_, Heard());
    Record(Asked::Mute);
}

void AudioSource::Play() {
    if (clip_.IsEmpty()) return;
    // Playing again restarts the sound: the old voice must end first, or StartVoice would
    // overwrite its handle and nothing could stop it.
    StopVoice();
    state_ = State::Playing;
    position_ = 0;
    startFrame_ = IsAttached() ? GetRuntime().GetTime().FrameCount() : 0;
    StartVoice();
    Record(Asked::Play);
}

void AudioSource::Stop() {
    if (state_ == State::Stopped) return;
    StopVoice();
    state_ = State::Stopped;
    position_ = 0;
    Record(Asked::Stop);
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (IAudioOutput* output = IAudioOutput::Installed(); output && output == voiceOutput_) output->Pause(voice_);
    Record(Asked::Pause);
}

void AudioSource::Resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (IAudioOutput* output = IAudioOutput::Installed(); output && output == voiceOutput_) output->Resume(voice_);
    Record(Asked::Resume);
}

void AudioSource::Rewind() {
    position_ = 0;
    // The output plays a clip from its beginning only, so a rewound sound starts again.
    if (state_ == State::Playing) {
        StopVoice();
        StartVoice();
    }
}

void AudioSource::SetGlobalPause(bool paused) {
    if (paused == globalPause) return;
    globalPause = paused;
    if (IAudioOutput* output = IAudioOutput::Installed()) output->HoldAll(paused);
}

bool AudioSource::GlobalPause() { return globalPause; }

void AudioSource::OnStarted() {
    if (playOnStart_) Play();
}

void AudioSource::OnFrame() {
    if (state_ != State::Playing || globalPause) return;
    // A sound played in frame 10 gets its first time step in frame 11.
    if (GetRuntime().GetTime().FrameCount() == startFrame_) return;
    position_ += GetRuntime().GetTime().UnscaledDelta();
    const double length = clip_.Length();
    // The slack lets a position of 1.9999999999 count as the end of a 2-second clip instead of
    // running one frame more.
    if (position_ + kLengthSlack < length) return;
    if (loop_ && length > 0) {
        // Keeps the overshoot: position 2.1 in a 2-second clip goes on from about 0.1. The voice
        // was started with the loop flag, so it is not restarted here.
        position_ = std::fmod(position_ + kLengthSlack, length);
        return;
    }
    Stop();
}

void AudioSource::OnDisabled() { Stop(); }

void AudioSource::Record(Asked asked) {
    // Drops the oldest request first, so the log never grows past kRequestsKept.
    if (requests_.size() == kRequestsKept) requests_.pop_front();
    requests_.push_back({IsAttached() ? GetRuntime().GetTime().FrameCount() : 0, asked, Heard()});
}

void AudioSource::StartVoice() {
    // Remembers which output issued the voice, as the handle means nothing to another one; with
    // none installed the source still keeps time.
    voiceOutput_ = IAudioOutput::Installed();
    if (!voiceOutput_) return;
    voice_ = voiceOutput_->Start(clip_, loop_, Heard());
}

void AudioSource::StopVoice() {
    // An output installed since the voice began never had it.
    if (voiceOutput_ && voiceOutput_ == IAudioOutput::Installed()) voiceOutput_->Stop(voice_);
    // Clearing both makes a second call harmless and keeps later volume or pause calls from
    // reaching an ended voice.
    voiceOutput_ = nullptr;
    voice_ = {};
}

}  // namespace engine
