/*
 * Registers the GiftData record, the element type of GiftContainer's list.
 */
#include "data/tables/wardrobe/GiftData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GiftData)

}  // namespace Vantor::Quillan
