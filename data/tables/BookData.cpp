#include "data/tables/BookData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BookData)

}  // namespace Vantor::Quillan
