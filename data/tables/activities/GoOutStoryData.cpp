#include "data/tables/activities/GoOutStoryData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GoOutStoryData)

}  // namespace Vantor::Quillan
