#include "data/documents/SearchMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(SearchMessage)

}  // namespace Vantor::Quillan
