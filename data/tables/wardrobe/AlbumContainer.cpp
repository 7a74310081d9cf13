/*
 * Registers AlbumContainer, the root over the AlbumData records.
 */
#include "data/tables/wardrobe/AlbumContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AlbumContainer)

}  // namespace Vantor::Quillan
