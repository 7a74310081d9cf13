#pragma once
// TriggerSubscription: a binder's hold on the AnimatorTrigger its view model gave it, with one
// callback for the trigger's firing and one for its reset. Following a new trigger lets go of the
// one before; the subscriptions end with the holder, or when the trigger goes.

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/binding/AnimatorTrigger.h"

namespace Vantor {

class TriggerSubscription {
public:
    AnimatorTrigger* Trigger() const { return trigger_.Get(); }
    // nullptr only lets go.
    void Follow(AnimatorTrigger* trigger, std::function<void()> onSet, std::function<void()> onReset);
    void Reset();

private:
    engine::Ref<AnimatorTrigger> trigger_;
    engine::ScopedSubscription set_;
    engine::ScopedSubscription reset_;
};

}  // namespace Vantor
