#include "framework/binding/ICollectionView.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(ICollectionView)

}  // namespace Vantor
