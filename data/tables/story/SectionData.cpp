/*
 * Registers SectionData, the element type of SectionContainer's Sections list.
 */
#include "data/tables/story/SectionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SectionData)

}  // namespace Vantor::Quillan
