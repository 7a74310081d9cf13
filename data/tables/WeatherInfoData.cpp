#include "data/tables/WeatherInfoData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WeatherInfoData)

}  // namespace Vantor::Quillan
