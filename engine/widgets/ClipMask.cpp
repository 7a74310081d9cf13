#include "engine/widgets/ClipMask.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

ENGINE_REGISTER(ClipMask)

void ClipMask::Describe(TypeBuilder<ClipMask>& t) {
    t.Property("showsGraphic", &ClipMask::ShowsGraphic, &ClipMask::SetShowsGraphic);
}

}  // namespace engine
