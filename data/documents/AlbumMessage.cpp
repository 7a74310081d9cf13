#include "data/documents/AlbumMessage.h"

namespace Vantor::Quillan {

VANTOR_RECORD_REGISTER(AlbumMessage)

}  // namespace Vantor::Quillan
