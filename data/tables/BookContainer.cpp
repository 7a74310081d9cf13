#include "data/tables/BookContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BookContainer)

}  // namespace Vantor::Quillan
