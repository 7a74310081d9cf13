#include "framework/binding/BindableComponent.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(BindableComponent)

}  // namespace Vantor
