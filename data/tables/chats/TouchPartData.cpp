/*
 * Registers TouchPartData with the engine; its members are declared in the header.
 */
#include "data/tables/chats/TouchPartData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(TouchPartData)

}  // namespace Vantor::Quillan
