/*
 * Registers the PartData record, the element type of ClothespressContainer's Parts.
 */
#include "data/tables/wardrobe/PartData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(PartData)

}  // namespace Vantor::Quillan
