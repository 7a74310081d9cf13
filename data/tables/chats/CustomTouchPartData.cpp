/*
 * Registers CustomTouchPartData once, in its own source file.
 */
#include "data/tables/chats/CustomTouchPartData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CustomTouchPartData)

}  // namespace Vantor::Quillan
