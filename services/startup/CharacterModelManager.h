#pragma once
// CharacterModelManager: a debugging aid of the character models that named the model part under
// a click, by a physics ray from its object downwards. The engine's stand-in has no physics, so
// nothing is ever hit and it does nothing; scenes may still carry it.

#include "engine/scene/Component.h"

namespace Vantor::Quillan {

class CharacterModelManager : public engine::Component {
    ENGINE_OBJECT(CharacterModelManager, engine::Component)
};

}  // namespace Vantor::Quillan
