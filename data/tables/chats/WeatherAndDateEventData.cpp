/*
 * Registers WeatherAndDateEventData, the record type that WeatherAndDateEventDataContainer holds
 * in its list.
 */
#include "data/tables/chats/WeatherAndDateEventData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WeatherAndDateEventData)

}  // namespace Vantor::Quillan
