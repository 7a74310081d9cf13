#include "services/startup/weather/CityInformation.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CityInformation)

void CityInformation::Describe(engine::TypeBuilder<CityInformation>& t) {
    t.Field("province", &CityInformation::province);
    t.Field("city", &CityInformation::city);
}

}  // namespace Vantor::Quillan
