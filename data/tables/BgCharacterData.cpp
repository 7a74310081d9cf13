#include "data/tables/BgCharacterData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BgCharacterData)

}  // namespace Vantor::Quillan
