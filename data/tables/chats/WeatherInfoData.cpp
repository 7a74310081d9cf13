/*
 * Registers WeatherInfoData with the engine; its members are declared in the header.
 */
#include "data/tables/chats/WeatherInfoData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WeatherInfoData)

}  // namespace Vantor::Quillan
