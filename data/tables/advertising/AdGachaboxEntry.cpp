/*
 * Registers AdGachaboxEntry, which needs this even though no container lists it.
 */
#include "data/tables/advertising/AdGachaboxEntry.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AdGachaboxEntry)

}  // namespace Vantor::Quillan
