#include "data/tables/LadderGroupData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LadderGroupData)

}  // namespace Vantor::Quillan
