#include "data/tables/Note.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(Note)

}  // namespace Vantor::Quillan
