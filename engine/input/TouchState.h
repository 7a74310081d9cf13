#pragma once
// TouchState: the fingers on the screen in the current frame. The driver, or a test, tells it what
// the fingers do (Press, Move, Release, Cancel) between frames or in the runtime's input stage;
// the runtime applies that at its input stage (BeginFrame), and from then on the frame sees each
// touch in the stage the frame gave it:
//   Began      put down this frame
//   Moved      moved this frame
//   HeldStill  down, and not moved this frame
//   Ended      lifted this frame; gone the next frame
//   Cancelled  taken away by the system this frame; gone the next frame
// A touch changes stage once a frame: a second change told for it in the same frame (a press
// lifted at once, a move after the lift) waits for the next frame; moves while it began or moved
// only update its position. Touches are in the order they began. The primary pointer is the first
// touch; with none down it stays where the last one was.
//
// Positions are screen pixels, origin at the lower left corner, y up. Applying a frame allocates
// nothing once the lists have grown to the number of fingers. Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchStage : uint8_t { Began, Moved, HeldStill, Ended, Cancelled };

struct TouchPoint {
    int32_t id = 0;
    TouchStage stage = TouchStage::Began;
    Vector2 position;
};

class TouchState {
public:
    size_t Count() const { return touches_.size(); }
    // ArgumentError when index >= Count().
    const TouchPoint& At(size_t index) const;
    const TouchPoint* Find(int32_t id) const;

    Vector2 PointerPosition() const { return pointer_; }
    // Whether a touch is down: began, moved or held still.
    bool IsPointerDown() const;

    void Press(int32_t id, Vector2 position) { pending_.push_back({Change::Press, id, position}); }
    void Move(int32_t id, Vector2 position) { pending_.push_back({Change::Move, id, position}); }
    void Release(int32_t id) { pending_.push_back({Change::Release, id, {}}); }
    void Cancel(int32_t id) { pending_.push_back({Change::Cancel, id, {}}); }

    // The input stage: lifted touches go, the rest are held still, then what was told applies.
    void BeginFrame();

private:
    struct Told {
        enum class Change : uint8_t { Press, Move, Release, Cancel } change;
        int32_t id;
        Vector2 position;
    };
    using Change = Told::Change;

    // False when the change must wait for the next frame.
    bool Apply(const Told& told);
    TouchPoint* FindTouch(int32_t id);
    bool ChangedThisFrame(int32_t id) const;

    std::vector<TouchPoint> touches_;
    std::vector<Told> pending_;
    std::vector<Told> waiting_;
    std::vector<int32_t> changed_;
    Vector2 pointer_;
};

}  // namespace engine
