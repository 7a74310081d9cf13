/*
 * Registers the companion's type with the engine and passes one trigger name on to the animators
 * in its list.
 */
#include "gameplay/companion/NPC.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NPC)

void NPC::Describe(engine::TypeBuilder<NPC>& t) {
    t.Field("npcType", &NPC::npcType_);
    t.Field("animators", &NPC::animators_);
    t.Property("CurActionState", &NPC::CurActionState, &NPC::SetCurActionState);
}

void NPC::AnimatorListSetTrigger(std::string_view triggerName) {
    for (const engine::Ref<engine::MotionGraph>& animator : animators_.Items()) {
        // An entry may hold an empty reference; it is skipped and the later animators still fire.
        if (engine::MotionGraph* graph = animator.Get()) graph->FireTrigger(triggerName);
    }
}

}  // namespace Vantor::Quillan
