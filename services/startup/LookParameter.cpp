/*
 * Registers the type and describes its axis and factor as fields under their names.
 */
#include "services/startup/LookParameter.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LookParameter)

void LookParameter::Describe(engine::TypeBuilder<LookParameter>& t) {
    t.Field("Axis", &LookParameter::Axis);
    t.Field("Factor", &LookParameter::Factor);
}

}  // namespace Vantor::Quillan
