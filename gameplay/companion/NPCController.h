#pragma once
// NPCController: the scene component that owns the two companions and the flags that keep the
// chats, the splash and the companions' changes from overlapping. So far it holds what the chat
// box reads and sets; the action queue, the daily chats and the first run join it later.
//
//     if (NPCController* controller = NPCController::Instance()) controller->SetIsChatting(true);
//
// Instance is the one created last, else the first in the loaded scenes; null, with "Can not find
// NPCController instance" logged, when there is none.

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/utility/SceneInstance.h"
#include "gameplay/companion/NPC.h"

namespace Vantor::Quillan {

class NPCController : public engine::Component {
    ENGINE_OBJECT(NPCController, engine::Component)
public:
    static NPCController* Instance() { return instance_.Get(); }

    // A chat runs or is about to run.
    bool IsChatting() const { return isChatting_; }
    void SetIsChatting(bool chatting) { isChatting_ = chatting; }
    // The loading splash covers the screen; true until the home screen's splash ends.
    bool IsLoading() const { return isLoading_; }
    void SetIsLoading(bool loading) { isLoading_ = loading; }

    // The two companions, or null.
    NPC* LeadNPC() const { return leadNPC_.Get(); }
    void SetLeadNPC(NPC* npc) { leadNPC_ = npc; }
    NPC* PetNPC() const { return petNPC_.Get(); }
    void SetPetNPC(NPC* npc) { petNPC_ = npc; }

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    static void Describe(engine::TypeBuilder<NPCController>& t);

    static Vantor::SceneInstance<NPCController> instance_;

    bool isChatting_ = false;
    bool isLoading_ = true;
    engine::Ref<NPC> leadNPC_;
    engine::Ref<NPC> petNPC_;
};

}  // namespace Vantor::Quillan
