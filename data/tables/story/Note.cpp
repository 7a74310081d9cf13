/*
 * Registers Note, a record with its own deletion flag.
 */
#include "data/tables/story/Note.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(Note)

}  // namespace Vantor::Quillan
