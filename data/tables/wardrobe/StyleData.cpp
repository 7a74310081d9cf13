/*
 * Registers the StyleData record, the element type of ClothespressContainer's Styles.
 */
#include "data/tables/wardrobe/StyleData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(StyleData)

}  // namespace Vantor::Quillan
