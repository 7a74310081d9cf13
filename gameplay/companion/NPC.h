#pragma once
// NPC: one companion on the home screen, the lead or the pet, with the animators of its character
// model. So far it carries what the chat box calls: its type, its animators and what it is doing;
// the state machine and its daily chats join it later.
//
//     if (NPC* lead = NPCController::Instance()->LeadNPC()) lead->AnimatorListSetTrigger("Speak_PuTong");

#include <string_view>

#include "data/common/ENPCType.h"
#include "data/documents/NPCActionState.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/widgets/MotionGraph.h"

namespace Vantor::Quillan {

class NPC : public engine::Component {
    ENGINE_OBJECT(NPC, engine::Component)
public:
    ENPCType NpcType() const { return npcType_; }
    void SetNpcType(ENPCType type) { npcType_ = type; }

    // Every animator of the model; triggers go to all of them, in order.
    engine::List<engine::Ref<engine::MotionGraph>>& Animators() { return animators_; }
    // Fires the trigger on each animator of the list; nothing when the list is empty.
    void AnimatorListSetTrigger(std::string_view triggerName);

    NPCActionState CurActionState() const { return curActionState_; }
    void SetCurActionState(NPCActionState state) { curActionState_ = state; }

private:
    static void Describe(engine::TypeBuilder<NPC>& t);

    ENPCType npcType_ = ENPCType::None;
    engine::List<engine::Ref<engine::MotionGraph>> animators_;
    NPCActionState curActionState_ = NPCActionState::None;
};

}  // namespace Vantor::Quillan
