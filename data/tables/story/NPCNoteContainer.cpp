/*
 * Registers NPCNoteContainer, the root over the NPCNoteData records.
 */
#include "data/tables/story/NPCNoteContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(NPCNoteContainer)

}  // namespace Vantor::Quillan
