/*
 * Publishes the controller's flags and companions to the engine's type system and ties the
 * scene-wide instance to the component's life.
 */
#include "gameplay/companion/NPCController.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NPCController)

Vantor::SceneInstance<NPCController> NPCController::instance_;

void NPCController::Describe(engine::TypeBuilder<NPCController>& t) {
    t.Property("IsChatting", &NPCController::IsChatting, &NPCController::SetIsChatting);
    t.Property("IsLoading", &NPCController::IsLoading, &NPCController::SetIsLoading);
    t.Field("LeadNPC", &NPCController::leadNPC_);
    t.Field("PetNPC", &NPCController::petNPC_);
}

void NPCController::OnCreated() { instance_.Set(this); }

// Registration ends at disable, and only OnCreated sets it, so enabling the component again does
// not restore it.
void NPCController::OnDisabled() { instance_.Clear(this); }

}  // namespace Vantor::Quillan
