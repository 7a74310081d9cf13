#include "services/startup/weather/CityCode.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CityCode)

void CityCode::Describe(engine::TypeBuilder<CityCode>& t) {
    t.Field("cityinformation", &CityCode::cityinformation);
}

}  // namespace Vantor::Quillan
