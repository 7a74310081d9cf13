#include "services/save/CloudPatchPackage.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CloudPatchPackage)

void CloudPatchPackage::Describe(engine::TypeBuilder<CloudPatchPackage>& t) {
    t.Field("player", &CloudPatchPackage::player);
    t.Field("inventory", &CloudPatchPackage::inventory);
    t.Field("state", &CloudPatchPackage::state);
    t.Field("version", &CloudPatchPackage::version);
}

}  // namespace Vantor::Quillan
