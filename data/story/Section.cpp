#include "data/story/Section.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(Section)

}  // namespace Vantor::Quillan
