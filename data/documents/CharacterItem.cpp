#include "data/documents/CharacterItem.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(CharacterItem)

}  // namespace Vantor::Quillan
