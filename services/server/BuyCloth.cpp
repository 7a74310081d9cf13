#include "services/server/BuyCloth.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(BuyCloth)

void BuyCloth::Describe(engine::TypeBuilder<BuyCloth>& t) { t.Field("name", &BuyCloth::name); }

}  // namespace Vantor::Quillan
