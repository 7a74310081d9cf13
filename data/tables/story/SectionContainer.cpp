/*
 * Registers SectionContainer, the root that joins chapters, sections and chats.
 */
#include "data/tables/story/SectionContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SectionContainer)

}  // namespace Vantor::Quillan
