#include "data/tables/GoOutStoryData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GoOutStoryData)

}  // namespace Vantor::Quillan
