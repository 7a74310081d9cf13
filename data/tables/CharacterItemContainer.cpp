#include "data/tables/CharacterItemContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CharacterItemContainer)

}  // namespace Vantor::Quillan
