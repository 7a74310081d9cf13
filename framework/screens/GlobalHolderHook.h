#pragma once
// GlobalHolderHook: what the screens read of the global holder, which lives across scene loads:
// the screen stack it keeps for the next scene (ScreenManagerInitState restores and then resets
// it). The holder installs itself (Hook.h); until then there is no memento.

#include "framework/screens/StateMemento.h"
#include "framework/utility/Hook.h"

namespace Vantor {

class GlobalHolderHook : public Hook<GlobalHolderHook> {
public:
    virtual ~GlobalHolderHook() = default;

    // The holder's memento, or nullptr for none.
    virtual StateMemento* StateMementoToSave() { return nullptr; }
};

}  // namespace Vantor
