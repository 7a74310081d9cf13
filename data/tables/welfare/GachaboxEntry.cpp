/*
 * Registers the GachaboxEntry record, whose running weight Gachabox fills in.
 */
#include "data/tables/welfare/GachaboxEntry.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GachaboxEntry)

}  // namespace Vantor::Quillan
