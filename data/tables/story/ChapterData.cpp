/*
 * Registers ChapterData, the element type of SectionContainer's Chapters list.
 */
#include "data/tables/story/ChapterData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(ChapterData)

}  // namespace Vantor::Quillan
