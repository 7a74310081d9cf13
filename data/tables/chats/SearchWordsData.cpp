/*
 * Registers SearchWordsData with the engine; its members are declared in the header.
 */
#include "data/tables/chats/SearchWordsData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(SearchWordsData)

}  // namespace Vantor::Quillan
