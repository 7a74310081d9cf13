#include "services/save/CloudDocument.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CloudDocument)

void CloudDocument::Describe(engine::TypeBuilder<CloudDocument>& t) {
    t.Field("docVersion", &CloudDocument::docVersion);
    t.Field("hash", &CloudDocument::hash);
    t.Field("data", &CloudDocument::data);
}

}  // namespace Vantor::Quillan
