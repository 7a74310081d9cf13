/*
 * Registers LevelEndMessage with the engine; its two scalars and dictionary are declared in the
 * header.
 */
#include "services/client/LevelEndMessage.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LevelEndMessage)

}  // namespace Vantor::Quillan
