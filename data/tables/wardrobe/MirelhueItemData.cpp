/*
 * Registers the MirelhueItemData record with the engine; its members are in the header.
 */
#include "data/tables/wardrobe/MirelhueItemData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(MirelhueItemData)

}  // namespace Vantor::Quillan
