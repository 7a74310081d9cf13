#pragma once
// ICommand: a user action a view model exposes in a property, for a button to run (ButtonBinder).
// Execute only when CanExecute says so; the binder keeps its button's interactable flag in step
// with CanExecute, once a frame.

#include "engine/core/Object.h"

namespace Vantor {

class ICommand : public engine::Object {
    ENGINE_OBJECT(ICommand, engine::Object)
public:
    virtual bool CanExecute() const = 0;
    virtual void Execute() = 0;
};

}  // namespace Vantor
