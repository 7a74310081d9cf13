#pragma once
// IOutsideCommand: an action run when the player touches the screen outside a set of areas
// (ClickOutSideBinder), such as closing a pop-up list.

#include "engine/core/Object.h"

namespace Vantor {

class IOutsideCommand : public engine::Object {
    ENGINE_OBJECT(IOutsideCommand, engine::Object)
public:
    virtual void Execute() = 0;
};

}  // namespace Vantor
