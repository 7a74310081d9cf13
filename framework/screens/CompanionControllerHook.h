#pragma once
// CompanionControllerHook: the companion controller's flags as the framework sets them. The
// controller installs itself (Hook.h); without one nothing is set. Every state machine clears
// SomeNPCChangingState after each change it carries out, so the controller knows the change it
// asked for has happened; the splash sets IsLoading when it covers the screen.

#include "framework/utility/Hook.h"

namespace Vantor {

class CompanionControllerHook : public Hook<CompanionControllerHook> {
public:
    virtual ~CompanionControllerHook() = default;

    // True from a companion's state request until a machine has carried out a change.
    virtual void SetSomeNPCChangingState(bool /*changing*/) {}
    // True while the screen is covered for a new section or a memory: the daily chats and the chat
    // box wait meanwhile. The home screen's curtain animation sets it back.
    virtual void SetIsLoading(bool /*loading*/) {}
};

}  // namespace Vantor
