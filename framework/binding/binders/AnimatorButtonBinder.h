#pragma once
// AnimatorButtonBinder: a ButtonBinder that, after running its command, fires the trigger
// "Pressed" of the MotionGraph set in its animator field (when there is one). Scene fields: path,
// animator.

#include "engine/widgets/MotionGraph.h"
#include "framework/binding/binders/ButtonBinder.h"

namespace Vantor {

class AnimatorButtonBinder final : public ButtonBinder {
    ENGINE_OBJECT(AnimatorButtonBinder, ButtonBinder)
protected:
    void OnExecuted() override;

private:
    static void Describe(engine::TypeBuilder<AnimatorButtonBinder>& t);

    engine::Ref<engine::MotionGraph> animator_;
};

}  // namespace Vantor
