#include "data/tables/CharacterItemData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CharacterItemData)

}  // namespace Vantor::Quillan
