#include "data/story/InsaneSkipItem.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(InsaneSkipItem)

}  // namespace Vantor::Quillan
