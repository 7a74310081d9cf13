/*
 * Waits after a trigger fires, then inverts the visibility of a list of objects. SetTriggerEvent
 * gives the subscription two callbacks that set and clear avilable_, and OnFrame calls Flip once
 * the delay has passed.
 */
#include "framework/binding/binders/DelayReverseObjectEnableBinder.h"

#include <utility>

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"

namespace Vantor {

ENGINE_REGISTER(DelayReverseObjectEnableBinder)

void DelayReverseObjectEnableBinder::Describe(engine::TypeBuilder<DelayReverseObjectEnableBinder>& t) {
    t.Field("sourcePath", &DelayReverseObjectEnableBinder::sourcePath_);
    t.Field("delayTime", &DelayReverseObjectEnableBinder::delayTime_);
    t.Field("enableObjects", &DelayReverseObjectEnableBinder::enableObjects_);
    t.Property("TriggerEvent", &DelayReverseObjectEnableBinder::TriggerEvent,
               &DelayReverseObjectEnableBinder::SetTriggerEvent);
}

void DelayReverseObjectEnableBinder::OnStarted() {
    MakeBinding(sourcePath_, this, "TriggerEvent");
    AddBindings();
    // Comes after AddBindings, so a flip armed while the bindings were being added is dropped.
    avilable_ = false;
}

void DelayReverseObjectEnableBinder::OnDestroyed() {
    // The callbacks capture this, so they are let go before the base class is torn down.
    triggerEvent_.Reset();
    Binder::OnDestroyed();
}

void DelayReverseObjectEnableBinder::SetTriggerEvent(AnimatorTrigger* trigger) {
    triggerEvent_.Follow(
        trigger,
        [this] {
            lastTime_ = GetRuntime().GetTime().RealSeconds();
            avilable_ = true;
        },
        [this] { avilable_ = false; });
}

void DelayReverseObjectEnableBinder::OnFrame() {
    if (!avilable_ || GetRuntime().GetTime().RealSeconds() - lastTime_ < delayTime_) return;
    avilable_ = false;
    Flip();
}

void DelayReverseObjectEnableBinder::Flip() {
    for (const engine::Ref<engine::SceneObject>& object : std::as_const(enableObjects_)) {
        // Reads visibility in the tree but writes the object's own flag, so an object under a
        // hidden parent gets true.
        if (object) object->SetActiveSelf(!object->ActiveInTree());
    }
}

}  // namespace Vantor
