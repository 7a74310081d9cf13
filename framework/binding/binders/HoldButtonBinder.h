#pragma once
// HoldButtonBinder: runs a view model's IHoldCommand (the property at path) from the presses on
// the Button of its object: with Greater once per press, in the first frame the press has lasted
// longer than the command's DelayTime (game seconds); with Less on release, when the press lasted
// at most DelayTime. Two of them on one row, a Less and a Greater with the same delay, so run
// exactly one command per press: a tap runs the first, a long press the second. Scene field: path.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/widgets/Button.h"
#include "framework/binding/IHoldCommand.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class HoldButtonBinder final : public Binder {
    ENGINE_OBJECT(HoldButtonBinder, Binder)
public:
    IHoldCommand* Command() const { return command_.Get(); }
    void SetCommand(IHoldCommand* command) { command_ = command; }
    // A press is in progress.
    bool IsStart() const { return isStart_; }
    // The game time of the press, in seconds.
    double LastTime() const { return lastTime_; }

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    static void Describe(engine::TypeBuilder<HoldButtonBinder>& t);
    void OnPointerDown(engine::Vector2 screenPosition);
    void OnPointerUp(engine::Vector2 screenPosition);
    double Held() const;

    std::string path_;
    Binding* binding_ = nullptr;
    engine::Ref<IHoldCommand> command_;
    bool isStart_ = false;
    double lastTime_ = 0;
    engine::ScopedSubscription down_;
    engine::ScopedSubscription up_;
};

}  // namespace Vantor
