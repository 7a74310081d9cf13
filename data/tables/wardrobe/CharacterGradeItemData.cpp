/*
 * Registers the CharacterGradeItemData record with the engine; its members are in the header.
 */
#include "data/tables/wardrobe/CharacterGradeItemData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(CharacterGradeItemData)

}  // namespace Vantor::Quillan
