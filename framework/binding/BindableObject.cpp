#include "framework/binding/BindableObject.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(BindableObject)

}  // namespace Vantor
