/*
 * Registers BgCharacterContainer, the root over characters and their types.
 */
#include "data/tables/wardrobe/BgCharacterContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BgCharacterContainer)

}  // namespace Vantor::Quillan
