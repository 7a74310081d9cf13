/*
 * Registers the QueryItemContainer root, the holder of the QueryData rows.
 */
#include "data/tables/chats/QueryItemContainer.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(QueryItemContainer)

}  // namespace Vantor::Quillan
