/*
 * Registers BgCharacterData, the second record here that is an IItemData.
 */
#include "data/tables/wardrobe/BgCharacterData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BgCharacterData)

}  // namespace Vantor::Quillan
