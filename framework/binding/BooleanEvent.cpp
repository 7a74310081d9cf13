#include "framework/binding/BooleanEvent.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(BooleanEvent)

void BooleanEvent::Describe(engine::TypeBuilder<BooleanEvent>& t) { t.Event("Invoked", &BooleanEvent::Invoked); }

}  // namespace Vantor
