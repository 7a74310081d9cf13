#include "data/story/MedicineSkipItem.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(MedicineSkipItem)

}  // namespace Vantor::Quillan
