#include "data/tables/WeatherAndDateEventDataContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WeatherAndDateEventDataContainer)

}  // namespace Vantor::Quillan
