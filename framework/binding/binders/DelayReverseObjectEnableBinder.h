#pragma once
// DelayReverseObjectEnableBinder: flips the objects of enableObjects delayTime seconds of real time
// after the bound trigger (sourcePath, an AnimatorTrigger) fires: each one shown in the screen then
// is hidden, each one hidden is shown. The delay runs on the real clock, so a paused game (time
// scale 0) does not hold it up; firing again before it has passed starts it over, and resetting
// the trigger drops the pending flip. The binder stays with the last trigger it was given.
// Scene fields: sourcePath, delayTime, enableObjects.

#include <string>

#include "engine/core/List.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/AnimatorTrigger.h"
#include "framework/binding/TriggerSubscription.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class DelayReverseObjectEnableBinder final : public Binder {
    ENGINE_OBJECT(DelayReverseObjectEnableBinder, Binder)
public:
    AnimatorTrigger* TriggerEvent() const { return triggerEvent_.Trigger(); }
    void SetTriggerEvent(AnimatorTrigger* trigger);
    // A flip is pending.
    bool IsPending() const { return avilable_; }

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<DelayReverseObjectEnableBinder>& t);
    void Flip();

    std::string sourcePath_;
    float delayTime_ = 0;
    engine::List<engine::Ref<engine::SceneObject>> enableObjects_;
    TriggerSubscription triggerEvent_;
    double lastTime_ = 0;
    bool avilable_ = false;
};

}  // namespace Vantor
