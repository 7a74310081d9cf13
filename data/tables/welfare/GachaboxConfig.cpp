/*
 * Registers the GachaboxConfig record, which a Gachabox keeps beside its entries.
 */
#include "data/tables/welfare/GachaboxConfig.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GachaboxConfig)

}  // namespace Vantor::Quillan
