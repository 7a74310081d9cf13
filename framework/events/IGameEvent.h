#pragma once
// IGameEvent: the base of the records the game event bus (EventManager) carries. Listeners hear
// the records of exactly their type, which the type table tells apart, so a record class is
// registered like any reflected class (GameEvents.h lists the game's).

#include "engine/core/Object.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor {

class IGameEvent : public engine::Object {
    ENGINE_OBJECT(IGameEvent, engine::Object)
protected:
    IGameEvent() = default;
};

}  // namespace Vantor
