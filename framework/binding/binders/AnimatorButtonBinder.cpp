/*
 * Hooks into the click path of ButtonBinder through OnExecuted, so the trigger fires after Execute
 * has returned and not for a refused click.
 */
#include "framework/binding/binders/AnimatorButtonBinder.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(AnimatorButtonBinder)

void AnimatorButtonBinder::Describe(engine::TypeBuilder<AnimatorButtonBinder>& t) {
    t.Field("animator", &AnimatorButtonBinder::animator_);
}

void AnimatorButtonBinder::OnExecuted() {
    if (engine::MotionGraph* animator = animator_.Get()) animator->FireTrigger("Pressed");
}

}  // namespace Vantor
