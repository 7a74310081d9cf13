#include "services/save/CloudPatch.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CloudPatch)

void CloudPatch::Describe(engine::TypeBuilder<CloudPatch>& t) {
    t.Field("sourceDocVersion", &CloudPatch::sourceDocVersion);
    t.Field("targetDocVersion", &CloudPatch::targetDocVersion);
    t.Field("hash", &CloudPatch::hash);
    t.Field("diff", &CloudPatch::diff);
}

}  // namespace Vantor::Quillan
