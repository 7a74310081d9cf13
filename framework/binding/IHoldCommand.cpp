#include "framework/binding/IHoldCommand.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(IHoldCommand)

}  // namespace Vantor
