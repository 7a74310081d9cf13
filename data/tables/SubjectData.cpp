#include "data/tables/SubjectData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SubjectData)

}  // namespace Vantor::Quillan
