#include "data/documents/Version.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(Version)

void Version::Describe(engine::TypeBuilder<Version>& t) { t.Field("saveVersion", &Version::saveVersion); }

}  // namespace Vantor::Quillan
