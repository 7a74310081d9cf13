#include "data/documents/SectionMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(SectionMessage)

}  // namespace Vantor::Quillan
