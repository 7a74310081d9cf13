#include "framework/binding/BindableAsset.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(BindableAsset)

}  // namespace Vantor
