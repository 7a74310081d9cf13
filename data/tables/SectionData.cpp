#include "data/tables/SectionData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SectionData)

}  // namespace Vantor::Quillan
