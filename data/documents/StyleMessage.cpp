#include "data/documents/StyleMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(StyleMessage)

}  // namespace Vantor::Quillan
