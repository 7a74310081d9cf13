/*
 * Registers WeatherChatData with the engine; its members are declared in the header.
 */
#include "data/tables/chats/WeatherChatData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(WeatherChatData)

}  // namespace Vantor::Quillan
