/*
 * Passes the framework's loading flag to the scene's controller, looked up afresh on each call.
 */
#include "gameplay/companion/NPCControllerFlags.h"

#include "gameplay/companion/NPCController.h"

namespace Vantor::Quillan {

void NPCControllerFlags::SetIsLoading(bool loading) {
    if (NPCController* controller = NPCController::Instance()) controller->SetIsLoading(loading);
}

}  // namespace Vantor::Quillan
