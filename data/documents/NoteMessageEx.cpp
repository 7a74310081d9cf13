#include "data/documents/NoteMessageEx.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(NoteMessageEx)

}  // namespace Vantor::Quillan
