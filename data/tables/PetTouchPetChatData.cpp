#include "data/tables/PetTouchPetChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(PetTouchPetChatData)

}  // namespace Vantor::Quillan
