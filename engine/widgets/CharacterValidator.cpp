#include "engine/widgets/CharacterValidator.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(CharacterValidator)

}  // namespace engine
