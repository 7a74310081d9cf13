#include "data/tables/activities/SubjectData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SubjectData)

}  // namespace Vantor::Quillan
