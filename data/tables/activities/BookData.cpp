#include "data/tables/activities/BookData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BookData)

}  // namespace Vantor::Quillan
