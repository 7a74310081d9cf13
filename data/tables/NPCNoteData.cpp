#include "data/tables/NPCNoteData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NPCNoteData)

}  // namespace Vantor::Quillan
