/*
 * Turns queued finger changes into touches whose stage lasts one frame. BeginFrame drops the
 * touches that ended, marks the rest held still and offers each pending change to Apply; what
 * Apply refuses waits in waiting_ for the next frame.
 */
#include "engine/input/TouchState.h"

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"
#include "engine/text/Format.h"

namespace engine {

const TouchPoint& TouchState::At(size_t index) const {
    if (index >= touches_.size()) throw ArgumentError(Format("there is no touch {0}", index));
    return touches_[index];
}

const TouchPoint* TouchState::Find(int32_t id) const {
    return const_cast<TouchState*>(this)->FindTouch(id);
}

TouchPoint* TouchState::FindTouch(int32_t id) {
    for (TouchPoint& touch : touches_) {
        if (touch.id == id) return &touch;
    }
    return nullptr;
}

bool TouchState::IsPointerDown() const {
    return std::any_of(touches_.begin(), touches_.end(), [](const TouchPoint& touch) {
        return touch.stage != TouchStage::Ended && touch.stage != TouchStage::Cancelled;
    });
}

bool TouchState::ChangedThisFrame(int32_t id) const {
    return std::find(changed_.begin(), changed_.end(), id) != changed_.end();
}

void TouchState::BeginFrame() {
    // Ended touches go only now, so the frame in which they ended could still see them.
    std::erase_if(touches_, [](const TouchPoint& touch) {
        return touch.stage == TouchStage::Ended || touch.stage == TouchStage::Cancelled;
    });
    for (TouchPoint& touch : touches_) touch.stage = TouchStage::HeldStill;
    changed_.clear();
    waiting_.clear();
    // Press, release, press of one finger told together take three frames: Began, then Ended, then
    // Began again.
    for (const Told& told : pending_) {
        // Once one change of a touch waits, the later ones wait behind it.
        const bool behind = std::any_of(waiting_.begin(), waiting_.end(), [&](const Told& w) { return w.id == told.id; });
        if (behind || !Apply(told)) waiting_.push_back(told);
    }
    std::swap(pending_, waiting_);
    // With no touch left, the pointer keeps its last position.
    if (!touches_.empty()) pointer_ = touches_.front().position;
}

bool TouchState::Apply(const Told& told) {
    TouchPoint* touch = FindTouch(told.id);
    const bool changed = ChangedThisFrame(told.id);
    const bool moving = touch && (touch->stage == TouchStage::Began || touch->stage == TouchStage::Moved);
    switch (told.change) {
        case Change::Press:
            // A press of a finger already down counts as a move, or waits if that finger changed
            // this frame.
            if (touch) return !changed && Apply({Change::Move, told.id, told.position});
            touches_.push_back({told.id, TouchStage::Began, told.position});
            break;
        case Change::Move:
            if (!touch) return true;  // no such finger: nothing to move
            // Moves merge into a press or move of the same frame, but not into an ending.
            if (changed && !moving) return false;
            touch->position = told.position;
            // A touch that began this frame stays Began and just takes the newer position.
            if (!changed) touch->stage = TouchStage::Moved;
            break;
        case Change::Release:
        case Change::Cancel:
            if (!touch) return true;
            if (changed) return false;
            touch->stage = told.change == Change::Release ? TouchStage::Ended : TouchStage::Cancelled;
            break;
    }
    changed_.push_back(told.id);
    return true;
}

}  // namespace engine
