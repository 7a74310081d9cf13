#include "services/save/Metadata.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(Metadata)

void Metadata::Describe(engine::TypeBuilder<Metadata>& t) {
    t.Field("playerDocVersion", &Metadata::playerDocVersion);
    t.Field("inventoryDocVersion", &Metadata::inventoryDocVersion);
    t.Field("stateDocVersion", &Metadata::stateDocVersion);
    t.Field("versionDocVersion", &Metadata::versionDocVersion);
}

}  // namespace Vantor::Quillan
