/*
 * Registers QueryData, the element type of QueryItemContainer's list.
 */
#include "data/tables/chats/QueryData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(QueryData)

}  // namespace Vantor::Quillan
