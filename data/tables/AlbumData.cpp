#include "data/tables/AlbumData.h"

namespace Vantor::Quillan {

ENGINE_REGISTER(AlbumData)

}  // namespace Vantor::Quillan
