#pragma once
// IAudioOutput: where audio sources are heard. The windowed driver installs one over the sound
// device; with none installed (headless, tests, no device) sources keep their time and nothing is
// heard. A voice is one playing of a clip; a voice the output has already finished or reused
// is ignored, so a source never stops another's sound. Main thread only.

#include <cstdint>

namespace engine {

class AudioClip;

class IAudioOutput {
public:
    struct Voice {
        int32_t channel = -1;
        uint64_t serial = 0;
        bool IsNone() const { return channel < 0; }
    };

    virtual ~IAudioOutput() = default;

    // A voice of none when it cannot play the clip (logged by the output).
    virtual Voice Start(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void Stop(Voice voice) = 0;
    // The global pause: holds every voice, those started while it holds too, and at its end
    // resumes all but those paused on their own.
    virtual void HoldAll(bool held) = 0;

    // nullptr when none is installed. The installer keeps it alive until it installs nullptr.
    static IAudioOutput* Installed();
    static void Install(IAudioOutput* output);
};

}  // namespace engine
