#include "services/server/GoOut.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(GoOut)

void GoOut::Describe(engine::TypeBuilder<GoOut>& t) { t.Field("name", &GoOut::name); }

}  // namespace Vantor::Quillan
