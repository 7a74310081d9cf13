/*
 * Registers PetTouchPetChatData separately from the lead's PetTouchLeadChatData.
 */
#include "data/tables/chats/PetTouchPetChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(PetTouchPetChatData)

}  // namespace Vantor::Quillan
