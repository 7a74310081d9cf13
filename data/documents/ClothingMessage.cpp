#include "data/documents/ClothingMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(ClothingMessage)

}  // namespace Vantor::Quillan
