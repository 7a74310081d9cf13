/*
 * Registers BgCharacterTypeData, the element type of the container's BgCharacterTypes list.
 */
#include "data/tables/wardrobe/BgCharacterTypeData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BgCharacterTypeData)

}  // namespace Vantor::Quillan
