#include "data/documents/NoteItem.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(NoteItem)

}  // namespace Vantor::Quillan
