/*
 * Registers the AdvertisementContainer root; its element type is registered separately.
 */
#include "data/tables/advertising/AdvertisementContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AdvertisementContainer)

}  // namespace Vantor::Quillan
