#include "data/tables/WeatherAndDateEventData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WeatherAndDateEventData)

}  // namespace Vantor::Quillan
