#include "data/documents/StateMessageEx.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(StateMessageEx)

}  // namespace Vantor::Quillan
