#pragma once
// Runtime: one engine instance. It is the SceneRuntime (scene/SceneRuntime.h: the scenes and their
// objects, the clock, the routines) with the random source and the frame loop that drives it.
// Tests make their own; a driver makes one for the process. Game code that needs process-wide
// access uses Runtime::Current(): the most recently constructed runtime that still lives.
//
// One frame (RunFrame), in this order:
//   1. the clock begins the frame with the real seconds given;
//   2. main-thread work: MainThreadQueue::Instance().Drain() (web answers and other results posted
//      from worker threads, so they are seen before any component's per-frame callback);
//   3. scenes: background loads move on (SceneLoader), a load allowed to activate comes to life;
//   4. input: the InputStage event, in which the driver or a test may tell the touches what the
//      fingers did, then the touches take this frame's stages (TouchState::BeginFrame) and the keys
//      theirs; then the PointerStage event, in which the interface hands them to its widgets;
//   5. OnStarted of every component in effect that has not started, in attach order (those
//      attached by an OnStarted start in the same stage);
//   6. OnFrame of every started component in effect, in attach order;
//   7. routines waiting on the next frame, delays, conditions and operations;
//   8. OnLateFrame, as 6, then the LayoutStage event: the interface lays out what changed and
//      makes the frame's draw list;
//   9. routines waiting on the end of the frame;
//  10. deferred destructions (OnDisabled, then OnDestroyed, then removal), then scene unloads;
//  11. on a quit request, OnQuit of every component in effect; RunFrame returns false from then on.
// A pass over the components (6, 8, focus, pause, quit) calls those that were attached when it
// began and are still in effect when their turn comes.
//
// Main thread only.

#include <cstdint>

#include "engine/core/Error.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

class Runtime : public SceneRuntime {
public:
    explicit Runtime(uint64_t randomSeed = Random::SeedFromDevice());
    // Tears every object down (OnDisabled, OnDestroyed), persistent ones last.
    ~Runtime();

    static Runtime* Current();

    Random& GetRandom() { return random_; }

    // The loop.
    Event<>& InputStage() { return input_; }
    Event<>& PointerStage() { return pointer_; }
    Event<>& LayoutStage() { return layout_; }
    // Runs one frame that took realDelta seconds. Returns false once the runtime has quit.
    // InvalidOperationError when called from inside a frame.
    bool RunFrame(double realDelta);
    // Quits at the end of the current frame, or at once between frames.
    void RequestQuit();
    bool HasQuit() const { return quit_; }

    // From the driver: the application gained or lost focus, paused or resumed. Components in
    // effect hear of each change once.
    void SetFocused(bool focused);
    bool IsFocused() const { return focused_; }
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

private:
    void Quit();
    // Raises a stage's event, logging what escapes it.
    static void RaiseStage(Event<>& stage, const char* name);

    Random random_;
    Event<> input_;
    Event<> pointer_;
    Event<> layout_;
    bool quitRequested_ = false;
    bool quit_ = false;
    bool focused_ = true;
    bool paused_ = false;
};

}  // namespace engine
