#include "data/story/SingleSectionDatas.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SingleSectionDatas)

}  // namespace Vantor::Quillan
