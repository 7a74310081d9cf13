/*
 * Registers NPCNoteData, which names its unlocking section by string.
 */
#include "data/tables/story/NPCNoteData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NPCNoteData)

}  // namespace Vantor::Quillan
