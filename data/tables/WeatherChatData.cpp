#include "data/tables/WeatherChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WeatherChatData)

}  // namespace Vantor::Quillan
