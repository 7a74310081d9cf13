/*
 * Registers AlbumData, a record that is also an IItemData.
 */
#include "data/tables/wardrobe/AlbumData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AlbumData)

}  // namespace Vantor::Quillan
