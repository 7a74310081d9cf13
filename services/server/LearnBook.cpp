#include "services/server/LearnBook.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(LearnBook)

void LearnBook::Describe(engine::TypeBuilder<LearnBook>& t) { t.Field("name", &LearnBook::name); }

}  // namespace Vantor::Quillan
