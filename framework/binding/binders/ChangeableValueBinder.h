#pragma once
// ChangeableValueBinder: animates a number of the view model. Besides the number at path, the view
// model has the properties "ChangeTrigger" (an AnimatorTrigger), "ChangeStartValue" and
// "ChangeEndValue". Firing the trigger sets the number to the start value at once and then moves
// it to the end value over duration seconds of game time along changeType, writing every step back
// into the view model; resetting the trigger sets it to the start value. A new firing does not
// stop a glide under way: both then write. The binder lets go of the trigger when the view model
// goes. Scene fields: path, duration, changeType.

#include <string>

#include "engine/widgets/EasingCurve.h"
#include "framework/binding/AnimatorTrigger.h"
#include "framework/binding/TriggerSubscription.h"
#include "framework/binding/binders/Binder.h"

namespace Vantor {

class ChangeableValueBinder final : public Binder {
    ENGINE_OBJECT(ChangeableValueBinder, Binder)
public:
    float CurrentValue() const { return currentValue_; }
    // An equal value does nothing; another is kept and written back into the view model.
    void SetCurrentValue(float value);
    float ChangeStartValue() const { return changeStartValue_; }
    void SetChangeStartValue(float value) { changeStartValue_ = value; }
    float ChangeEndValue() const { return changeEndValue_; }
    void SetChangeEndValue(float value) { changeEndValue_ = value; }
    AnimatorTrigger* ChangeTrigger() const { return changeTrigger_.Trigger(); }
    void SetChangeTrigger(AnimatorTrigger* trigger);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<ChangeableValueBinder>& t);
    void StartChange();

    std::string path_;
    float duration_ = 0.5f;
    engine::EasingCurve changeType_ = engine::EasingCurve::QuadInOut;
    TriggerSubscription changeTrigger_;
    float currentValue_ = 0;
    float changeStartValue_ = 0;
    float changeEndValue_ = 0;
    Binding* binding_ = nullptr;
};

}  // namespace Vantor
