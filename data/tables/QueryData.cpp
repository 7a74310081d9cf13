#include "data/tables/QueryData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(QueryData)

}  // namespace Vantor::Quillan
