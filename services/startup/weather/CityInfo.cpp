#include "services/startup/weather/CityInfo.h"

#include "engine/core/TypeBuilder.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CityInfo)

void CityInfo::Describe(engine::TypeBuilder<CityInfo>& t) {
    t.Field("city", &CityInfo::city);
    t.Field("cityId", &CityInfo::cityId);
    t.Field("parent", &CityInfo::parent);
    t.Field("updateTime", &CityInfo::updateTime);
}

}  // namespace Vantor::Quillan
