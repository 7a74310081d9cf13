#include "services/server/Chapter_Section.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(Chapter_Section)

void Chapter_Section::Describe(engine::TypeBuilder<Chapter_Section>& t) { t.Field("name", &Chapter_Section::name); }

}  // namespace Vantor::Quillan
