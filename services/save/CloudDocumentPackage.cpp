#include "services/save/CloudDocumentPackage.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CloudDocumentPackage)

void CloudDocumentPackage::Describe(engine::TypeBuilder<CloudDocumentPackage>& t) {
    t.Field("player", &CloudDocumentPackage::player);
    t.Field("inventory", &CloudDocumentPackage::inventory);
    t.Field("state", &CloudDocumentPackage::state);
    t.Field("version", &CloudDocumentPackage::version);
}

}  // namespace Vantor::Quillan
