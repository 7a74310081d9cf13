/*
 * Registers the WelfareData record, the element type of WelfareContainer's list.
 */
#include "data/tables/welfare/WelfareData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WelfareData)

}  // namespace Vantor::Quillan
