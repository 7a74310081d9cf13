/*
 * Registers the root record of the avatar table with the engine.
 */
#include "data/tables/wardrobe/CharacterItemContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CharacterItemContainer)

}  // namespace Vantor::Quillan
