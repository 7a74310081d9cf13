/*
 * Registers the component type with the engine and adds no behaviour.
 */
#include "services/startup/CharacterModelManager.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CharacterModelManager)

}  // namespace Vantor::Quillan
