#include "framework/binding/AnimatorTrigger.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(AnimatorTrigger)

void AnimatorTrigger::Describe(engine::TypeBuilder<AnimatorTrigger>& t) {
    t.Event("SetEvent", &AnimatorTrigger::SetEvent);
    t.Event("ResetEvent", &AnimatorTrigger::ResetEvent);
}

}  // namespace Vantor
