/*
 * Registers the CharacterItemData record with the engine, as its table's element type.
 */
#include "data/tables/wardrobe/CharacterItemData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CharacterItemData)

}  // namespace Vantor::Quillan
