#include "engine/loop/Runtime.h"

#include <exception>
#include <vector>

#include "engine/log/Log.h"
#include "engine/thread/MainThreadQueue.h"

namespace engine {
namespace {

// Live runtimes, oldest first; the newest is the current one.
std::vector<Runtime*>& LiveRuntimes() {
    static std::vector<Runtime*> live;
    return live;
}

}  // namespace

Runtime::Runtime(uint64_t randomSeed) : random_(randomSeed) { LiveRuntimes().push_back(this); }

Runtime::~Runtime() {
    // Still current while the objects go, so their OnDestroyed sees this runtime.
    DestroyEverything();
    std::erase(LiveRuntimes(), this);
}

Runtime* Runtime::Current() { return LiveRuntimes().empty() ? nullptr : LiveRuntimes().back(); }

bool Runtime::RunFrame(double realDelta) {
    if (quit_) return false;
    if (IsInFrame()) throw InvalidOperationError("RunFrame was called from inside a frame");
    GetTime().BeginFrame(realDelta);
    struct FrameScope {
        Runtime& runtime;
        explicit FrameScope(Runtime& owner) : runtime(owner) { runtime.SetInFrame(true); }
        ~FrameScope() { runtime.SetInFrame(false); }
    } scope(*this);
    MainThreadQueue::Instance().Drain();
    GetSceneLoader().Advance();
    RaiseStage(input_, "Input");
    Touches().BeginFrame();
    Keys().BeginFrame();
    RaiseStage(pointer_, "Pointer");
    StartComponents();
    CallOnFrame();
    Routines().ResumeFrameWaits();
    CallOnLateFrame();
    RaiseStage(layout_, "Layout");
    Routines().ResumeEndOfFrame();
    ProcessDestructions();
    if (quitRequested_) Quit();
    return !quit_;
}

void Runtime::RaiseStage(Event<>& stage, const char* name) {
    try {
        stage.Raise();
    } catch (const std::exception& error) {
        Log::Write(LogSeverity::Exception, std::string(name) + " stage threw: " + error.what());
    }
}

void Runtime::RequestQuit() {
    quitRequested_ = true;
    if (!IsInFrame()) Quit();
}

void Runtime::SetFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    CallOnFocusChanged(focused);
}

void Runtime::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    CallOnPauseChanged(paused);
}

void Runtime::Quit() {
    if (quit_) return;
    quit_ = true;
    CallOnQuit();
}

}  // namespace engine
