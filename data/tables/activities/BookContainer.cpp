#include "data/tables/activities/BookContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BookContainer)

}  // namespace Vantor::Quillan
