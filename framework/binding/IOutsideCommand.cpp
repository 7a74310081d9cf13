#include "framework/binding/IOutsideCommand.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(IOutsideCommand)

}  // namespace Vantor
