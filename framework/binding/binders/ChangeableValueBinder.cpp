/*
 * Runs a number from a start to an end value when a trigger fires. Four bindings bring in the
 * number, the trigger and the two limits. The trigger subscription calls StartChange on firing and
 * goes back to the start value on a reset. Every step of the tween ends in SetCurrentValue, the
 * one place that writes to the source.
 */
#include "framework/binding/binders/ChangeableValueBinder.h"

#include "engine/core/TypeBuilder.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/widgets/FloatTween.h"

namespace Vantor {

ENGINE_REGISTER(ChangeableValueBinder)

void ChangeableValueBinder::Describe(engine::TypeBuilder<ChangeableValueBinder>& t) {
    t.Field("path", &ChangeableValueBinder::path_);
    t.Field("duration", &ChangeableValueBinder::duration_);
    t.Field("changeType", &ChangeableValueBinder::changeType_);
    t.Property("CurrentValue", &ChangeableValueBinder::CurrentValue, &ChangeableValueBinder::SetCurrentValue);
    t.Property("ChangeStartValue", &ChangeableValueBinder::ChangeStartValue, &ChangeableValueBinder::SetChangeStartValue);
    t.Property("ChangeEndValue", &ChangeableValueBinder::ChangeEndValue, &ChangeableValueBinder::SetChangeEndValue);
    t.Property("ChangeTrigger", &ChangeableValueBinder::ChangeTrigger, &ChangeableValueBinder::SetChangeTrigger);
}

void ChangeableValueBinder::OnStarted() {
    // The mode is the default OneWay, so values set here go back through the explicit UpdateSource
    // call in SetCurrentValue, which is why this binding is kept.
    binding_ = &MakeBinding(path_, this, "CurrentValue");
    MakeBinding("ChangeTrigger", this, "ChangeTrigger").SetFlags(Binding::ControlFlags::ResetTargetValue);
    MakeBinding("ChangeStartValue", this, "ChangeStartValue");
    MakeBinding("ChangeEndValue", this, "ChangeEndValue");
    AddBindings();
}

void ChangeableValueBinder::OnDestroyed() {
    // The trigger is let go before the bindings are removed, so a firing during the removal cannot
    // reach the callbacks, which capture this.
    changeTrigger_.Reset();
    Binder::OnDestroyed();
}

void ChangeableValueBinder::SetCurrentValue(float value) {
    // This also ends a round trip: currentValue_ is stored before UpdateSource, so if the source
    // sends the same value back through the binding, it is equal and stops here.
    if (value == currentValue_) return;
    currentValue_ = value;
    if (binding_ && binding_->IsBound()) binding_->UpdateSource();
}

void ChangeableValueBinder::SetChangeTrigger(AnimatorTrigger* trigger) {
    changeTrigger_.Follow(
        trigger, [this] { StartChange(); }, [this] { SetCurrentValue(changeStartValue_); });
}

void ChangeableValueBinder::StartChange() {
    // With start 0, end 100 and the default duration of 0.5, the number is 0 at once and then
    // moves to 100 in half a second.
    SetCurrentValue(changeStartValue_);
    const engine::FloatTween tween{changeStartValue_, changeEndValue_, duration_, changeType_};
    RunRoutine(tween.Play(GetRuntime().GetTime(), [this](float value) { SetCurrentValue(value); }));
}

}  // namespace Vantor
