/*
 * Registers WeatherAndDateEventDataContainer, the root record, separately from the rows it holds.
 */
#include "data/tables/chats/WeatherAndDateEventDataContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WeatherAndDateEventDataContainer)

}  // namespace Vantor::Quillan
