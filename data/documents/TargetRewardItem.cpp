#include "data/documents/TargetRewardItem.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(TargetRewardItem)

}  // namespace Vantor::Quillan
