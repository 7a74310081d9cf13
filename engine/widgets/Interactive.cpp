#include "engine/widgets/Interactive.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(Interactive)

void Interactive::Describe(TypeBuilder<Interactive>& t) {
    t.Property("interactable", &Interactive::Interactable, &Interactive::SetInteractable);
}

}  // namespace engine
