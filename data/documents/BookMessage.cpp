#include "data/documents/BookMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(BookMessage)

}  // namespace Vantor::Quillan
