#include "services/startup/weather/CityData.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CityData)

void CityData::Describe(engine::TypeBuilder<CityData>& t) {
    t.Field("cityname", &CityData::cityname);
    t.Field("id", &CityData::id);
}

}  // namespace Vantor::Quillan
