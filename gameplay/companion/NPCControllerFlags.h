#pragma once
// NPCControllerFlags: the companion controller's flags as the framework sets them (the splash
// covering the screen marks the controller as loading), forwarded to the scene's NPCController;
// without one nothing is set. Clearing SomeNPCChangingState after a state change is still the
// hook's default: the controller does not keep that flag yet.

#include "framework/screens/CompanionControllerHook.h"

namespace Vantor::Quillan {

class NPCControllerFlags final : public Vantor::CompanionControllerHook {
public:
    void SetIsLoading(bool loading) override;
};

}  // namespace Vantor::Quillan
