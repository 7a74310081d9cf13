#include "data/story/SectionList.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SectionList)

}  // namespace Vantor::Quillan
