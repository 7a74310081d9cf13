#include "data/tables/SectionContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SectionContainer)

}  // namespace Vantor::Quillan
