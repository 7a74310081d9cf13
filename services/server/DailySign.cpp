#include "services/server/DailySign.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(DailySign)

void DailySign::Describe(engine::TypeBuilder<DailySign>& t) { t.Field("name", &DailySign::name); }

}  // namespace Vantor::Quillan
