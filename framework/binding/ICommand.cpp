#include "framework/binding/ICommand.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(ICommand)

}  // namespace Vantor
