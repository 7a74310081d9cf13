#include "data/story/SectionDatas.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SectionDatas)

}  // namespace Vantor::Quillan
