/*
 * Registers the root record of parts and styles with the engine.
 */
#include "data/tables/wardrobe/ClothespressContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ClothespressContainer)

}  // namespace Vantor::Quillan
