#include "engine/core/Collection.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(Collection)

}  // namespace engine
