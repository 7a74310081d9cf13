#include "data/documents/TravelMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(TravelMessage)

}  // namespace Vantor::Quillan
