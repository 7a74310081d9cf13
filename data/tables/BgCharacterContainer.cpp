#include "data/tables/BgCharacterContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BgCharacterContainer)

}  // namespace Vantor::Quillan
