#include "framework/messages/MarkableObject.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor {

ENGINE_REGISTER(MarkableObject)

}  // namespace Vantor
