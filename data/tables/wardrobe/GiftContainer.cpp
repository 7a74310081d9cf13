/*
 * Registers the root record of the gift table with the engine.
 */
#include "data/tables/wardrobe/GiftContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GiftContainer)

}  // namespace Vantor::Quillan
