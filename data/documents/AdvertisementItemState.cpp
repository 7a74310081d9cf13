#include "data/documents/AdvertisementItemState.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(AdvertisementItemState)

}  // namespace Vantor::Quillan
