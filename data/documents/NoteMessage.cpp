#include "data/documents/NoteMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(NoteMessage)

}  // namespace Vantor::Quillan
