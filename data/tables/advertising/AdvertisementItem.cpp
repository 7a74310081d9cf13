/*
 * Registers AdvertisementItem, the element type of AdvertisementContainer's list.
 */
#include "data/tables/advertising/AdvertisementItem.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AdvertisementItem)

}  // namespace Vantor::Quillan
