#pragma once
// InputScript: taps, key presses and typed text for a run, one event a line, each at a frame:
//
//   # a comment, here or after an event (not after typed text, which may hold a '#')
//   12 tap 540 960        press and lift at (540, 960)
//   20 press 100 200      put a finger down ...
//   21 move 100 400       ... move it ...
//   22 release            ... and lift it
//   30 key back           back, enter or backspace
//   31 text 你好           the rest of the line, as typed
//
// Positions are canvas units, the 1080 x 1920 reference screen, from its lower left corner, y up,
// whatever the output. Frames count from 1 (the first frame the run runs); events of one frame
// apply in the order written, at that frame's input stage. Parse throws DecodeError naming the
// line for a line it cannot read.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/input/KeyInput.h"

namespace engine {

class Runtime;

class InputScript {
public:
    enum class Kind : uint8_t { Tap, Press, Move, Release, Key, Text };
    struct Step {
        uint64_t frame = 0;
        Kind kind = Kind::Tap;
        Vector2 position;
        Key key = Key::Back;
        std::string text;
    };

    // source names the script in messages.
    static InputScript Parse(std::string_view text, std::string_view source);

    const std::vector<Step>& Steps() const { return steps_; }
    // Tells the runtime's touches and keys the steps due at each frame, from its input stage on.
    void Play(Runtime& runtime);
    void Stop();

private:
    void Apply(Runtime& runtime, const Step& step);

    std::vector<Step> steps_;
    size_t next_ = 0;
    Runtime* runtime_ = nullptr;
    SubscriptionHandle subscription_;
};

}  // namespace engine
