#include "data/tables/FragmentItemContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(FragmentItemContainer)

}  // namespace Vantor::Quillan
