/*
 * Ties two callbacks to one trigger's events and drops both subscriptions before taking another
 * trigger.
 */
#include "framework/binding/TriggerSubscription.h"

#include <utility>

namespace Vantor {

void TriggerSubscription::Follow(AnimatorTrigger* trigger, std::function<void()> onSet, std::function<void()> onReset) {
    // Runs even for nullptr, so the old callbacks are gone after each call.
    Reset();
    trigger_ = trigger;
    if (!trigger) return;
    set_ = trigger->SetEvent.SubscribeScoped(std::move(onSet));
    reset_ = trigger->ResetEvent.SubscribeScoped(std::move(onReset));
}

void TriggerSubscription::Reset() {
    set_.Reset();
    reset_.Reset();
    trigger_ = nullptr;
}

}  // namespace Vantor
