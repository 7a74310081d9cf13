/*
 * Registers TouchData with the engine; its members are declared in the header.
 */
#include "data/tables/chats/TouchData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TouchData)

}  // namespace Vantor::Quillan
